/*
 * Declares the function that shapes a head with the caller's Sculptor.
 */
#pragma once

#include "content/people/Looks.h"
#include "content/people/Sculptor.h"

namespace drovana {

void sculptHead(Sculptor& sculptor, const Looks& looks, const Sculptor::Paint& skin);

} // namespace drovana
