#pragma once

namespace drovana {

class Catalog;

// The end screen of a single match, and the trophy.
void addResultScreens(Catalog& catalog);

// Three small dialogs that no mode opens: a bare result, a lost league and half time.
void addPlainResultScreens(Catalog& catalog);

} // namespace drovana
