#pragma once

namespace drovana {

class UiMesh;
struct Placement;

// Adds all that a widget shows besides text: its panel, its picture and its scroll bar.
void addShapes(UiMesh& mesh, const Placement& placement);

} // namespace drovana
