/*
 * Sums up match records and prints them as a table. Each record goes into two tallies, that of its
 * level and the overall one, which hold plain counts and the list of margins. Percentages and
 * medians are worked out only on printing. In each pair, index 0 is the user and 1 the computer.
 */
#include "Balance.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/core.h>

namespace drovana {
namespace {

// Rounds down, so 2 of 3 gives 66; an empty whole gives 0 instead of a division by zero.
int percent(int part, int whole) {
    return whole == 0 ? 0 : part * 100 / whole;
}

// Takes a copy because nth_element reorders it. An even count gives the upper of the middle two:
// 2, 4, 7, 9 gives 7.
int median(std::vector<int> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace

void Balance::add(int level, vec2 accuracyAndDefence, const MatchRecord& record) {
    // The strength added last stands for the whole level. The overall tally gets none, so its
    // column stays blank.
    byLevel[level].accuracyAndDefence = accuracyAndDefence;
    byLevel[level].add(record);
    overall.add(record);
}

void Balance::Tally::add(const MatchRecord& record) {
    ++matches;
    computerScored += record.points[1] > 0 ? 1 : 0;
    userWins += record.points[0] > record.points[1] ? 1 : 0;
    for (const int side : {0, 1}) points[side] += record.points[side];
    margins.push_back(std::abs(record.points[0] - record.points[1]));
    mostHandsInASecond = std::max(mostHandsInASecond, record.mostHandsInASecond);
    longestLull = std::max(longestLull, record.longestLull);
}

void Balance::Tally::print(const char* name) const {
    const std::string strength = accuracyAndDefence == vec2(0)
                                     ? ""
                                     : fmt::format("{:g} / {:g}", accuracyAndDefence.x, accuracyAndDefence.y);
    fmt::print("{:>6} {:>9} {:>7} {:>8}% {:>8}/{:<3} {:>10}% {:>13} {:>10} {:>11.1f}\n", name, strength,
               matches, percent(userWins, matches), computerScored, matches,
               percent(points[1], points[0] + points[1]), median(margins), mostHandsInASecond, longestLull);
}

void Balance::print() const {
    fmt::print("\n{:>6} {:>9} {:>7} {:>9} {:>12} {:>11} {:>13} {:>10} {:>11}\n", "level", "acc / def",
               "matches", "user wins", "cpu scored", "cpu share", "median margin", "most hands",
               "longest lull");
    for (const auto& [level, tally] : byLevel) tally.print(std::to_string(level).c_str());
    overall.print("all");
    fmt::print("{:>6} {:>9} {:>7} {:>9} {:>12} {:>11} {:>13} {:>10}\n", "target", "", "", "<= 75%",
               "every match", ">= 35%", "< 20", "<= 4");
    fmt::print("{:>6} {:>9} {:>7} {:>9}\n", "", "", "",
               ">= 80% at the weakest levels, fewer as they grow stronger");
}

} // namespace drovana
