#pragma once

#include "content/kit/Builder.h"

namespace drovana {

class Catalog;

// The world tour's map, the level map, and the choice of a map and of a country on it.
void addMapScreens(Catalog& catalog);

void buildWorldMap(Builder ui);

// The framed map of the world, with its land in grey. Parts go on it with centredOn() and the atlas.
Builder addWorldPicture(Builder parent);

} // namespace drovana
