#pragma once

namespace drovana {

// The fonts of the asset folder.
enum class Typeface { Title, Body, Bold, Icons, kCount };

} // namespace drovana
