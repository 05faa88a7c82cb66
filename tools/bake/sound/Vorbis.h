#pragma once

#include <string>

#include "sound/Signal.h"

namespace drovana::bake {

// The bytes of an Ogg Vorbis file.
std::string encodeVorbis(const Signal& left, const Signal& right);

} // namespace drovana::bake
