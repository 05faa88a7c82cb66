#pragma once

#include "content/kit/Builder.h"

namespace drovana {

class Catalog;

// The group stage, the bracket, the end of a match and the cup's three dialogs.
void addWorldCupScreens(Catalog& catalog);

void buildGroupStage(Builder ui);
void buildBracket(Builder ui);

} // namespace drovana
