#pragma once

#include "engine/scene/PerRun.h"

namespace drovana {

// How strong the two teams are in the next match.
class TeamManagementScript {
public:
    // Set by the versus screen.
    static inline float ENEMY_DEFENCE_VALUE = 0;
    static inline float ENEMY_ACCURACY_VALUE = 0;
    static inline float ENEMY_QUICKNESS_VALUE = 0;
    static inline float NUMBER_OF_PLAYERS = 0;
    static inline int MAP_DUNKS = 0;          // the own team's allowance in a quick match
    static inline float NUMBER_OF_ROUNDS = 0; // of a quick match
    static inline int ENEMY_DUNKS = 0;

    // What the opponents' shot speed is multiplied by, from the shortest shots to the longest.
    static inline float enemySmallThrow = 0;
    static inline float enemyMediumThrow = 0;
    static inline float enemyLargeThrow = 0;
    static inline float enemyxLargeThrow = 0;

    // Refreshed by the getters below.
    static inline float PLAYER_ACCURACY_VALUE = 0;
    static inline float PLAYER_QUICKNESS_VALUE = 0;
    static inline int PLAYER_DUNKS = 0;

    static inline const PerRun perRun{ENEMY_DEFENCE_VALUE,
                                      ENEMY_ACCURACY_VALUE,
                                      ENEMY_QUICKNESS_VALUE,
                                      NUMBER_OF_PLAYERS,
                                      MAP_DUNKS,
                                      NUMBER_OF_ROUNDS,
                                      ENEMY_DUNKS,
                                      enemySmallThrow,
                                      enemyMediumThrow,
                                      enemyLargeThrow,
                                      enemyxLargeThrow,
                                      PLAYER_ACCURACY_VALUE,
                                      PLAYER_QUICKNESS_VALUE,
                                      PLAYER_DUNKS};

    // As many as the upgrades give.
    static constexpr int kMostDunks = 11;

    // Accuracy and quickness follow the squad's performance until a value of their own has been stored. A
    // stored value outside what play and the upgrades can give reads as the nearest that they can.
    static float getMyTeamAccuracy();
    static float getMyTeamQuickness();
    static int getMyTeamDunks();

    // These do not save.
    static void setMyTeamAccuracy(float value);
    static void setMyTeamQuickness(float value);
    static void setMyTeamDunks(int value);

    // The fixed strength of the own team in training.
    static void TrainingModeValues();
};

} // namespace drovana
