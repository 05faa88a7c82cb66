#pragma once

#include <vector>

#include "core/tournamentTeam.h"

namespace drovana {

// The five files of team tables. A load fills the hub's matching list, unless the file is missing or damaged.
class GameStorage {
public:
    using Teams = std::vector<tournamentTeam>;

    // The club league.
    static void Save(const Teams& tournamentTeams);
    static void Load();

    // The world cup: groups, quarter-finals, semi-finals and final.
    static void wcSave(const Teams& wcTeams);
    static void wcLoad();
    static void wcS8Save(const Teams& wcSuper8Teams);
    static void wcS8Load();
    static void wcS4Save(const Teams& wcSFTeams);
    static void wcSFLoad();
    static void wcFinalSave(const Teams& wcFinalTeams);
    static void wcFinalLoad();
};

} // namespace drovana
