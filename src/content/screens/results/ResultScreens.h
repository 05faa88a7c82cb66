#pragma once

namespace drovana {

class Catalog;

// The end screen of a single match, and the trophy.
void addResultScreens(Catalog& catalog);

} // namespace drovana
