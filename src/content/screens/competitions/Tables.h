#pragma once

#include "content/kit/Builder.h"

namespace drovana {

class StandingsTable;

struct TableShape {
    int rows;
    int prizePlaces;     // at the top, marked in green
    float letteringSize; // flags and columns grow with it; a row needs about 1.25 times as much height
};

// A line of column names above rows that share all the height of the parent.
StandingsTable& addStandingsTable(Builder parent, TableShape shape);

} // namespace drovana
