#pragma once

#include "engine/scene/Catalog.h"

namespace drovana {

// The alert, the coin alert, the toast and the header bar.
void addDialogs(Catalog& catalog);

} // namespace drovana
