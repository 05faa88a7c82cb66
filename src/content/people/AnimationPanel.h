#pragma once

namespace drovana {

class Catalog;

// "AnimationPanel": a sample athlete, and buttons that put him through his clips. No menu leads to it.
void addAnimationPanel(Catalog& catalog);

} // namespace drovana
