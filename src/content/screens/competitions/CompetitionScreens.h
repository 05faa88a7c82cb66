#pragma once

namespace drovana {

class Catalog;

void addKnockoutScreens(Catalog& catalog); // the ladder, its end screen and the three-round menu
void addLeagueScreens(Catalog& catalog);   // the table and its end screen
void addStoryScreens(Catalog& catalog);    // the stories and their levels

} // namespace drovana
