#pragma once

#include "Job.h"

namespace drovana::bake {

// x.svg becomes x.png.
void bakePicture(Job& job, const Path& drawing, const Path& folder);

// One picture for each row of the table, named by its "name" cell: x.svg gives <name>.png, and
// x.thumb.svg gives thumb<name>.png.
void bakeVariants(Job& job, const Path& drawing, const Path& table, const Path& folder);

// One picture for each row of the table, from the file in `flags` that its "iso" cell names.
void bakeFlags(Job& job, const Path& table, const Path& flags, const Path& folder);

} // namespace drovana::bake
