/*
 * A plain value that holds a player's name, shirt number and four ratings, each rating 0 unless
 * given.
 */
#pragma once

#include <string>
#include <utility>

namespace drovana {

// One player of the squad.
struct TeamManagement {
    TeamManagement() = default;
    // The number comes before the name, unlike the fields below. Both are strings, so swapped
    // arguments still compile.
    TeamManagement(std::string num, std::string name, float aggression, float dribling, float physical,
                   float ballControl)
        : PlayerName(std::move(name)),
          ShirtNumber(std::move(num)),
          Aggression(aggression),
          Dribling(dribling),
          Physical(physical),
          BallControl(ballControl) {}

    // Compares each field, the floats exactly.
    bool operator==(const TeamManagement&) const = default;

    std::string PlayerName;
    std::string ShirtNumber;
    float Aggression = 0;
    float Dribling = 0;
    float Physical = 0;
    float BallControl = 0;
};

} // namespace drovana
