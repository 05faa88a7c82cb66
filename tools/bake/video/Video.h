#pragma once

#include "Job.h"

namespace drovana::bake {

// Films x.svg, with its placeholders moved by x.keys, into the Ogg Theora file x.ogv.
void bakeVideo(Job& job, const Path& drawing, const Path& folder);

} // namespace drovana::bake
