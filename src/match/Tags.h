#pragma once

// The tags by which the objects of the arena know each other.
namespace drovana::tags {

inline constexpr const char* kBall = "Ball";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kUserTeam = "PlayerTeam";
inline constexpr const char* kComputerTeam = "OponentTeam";
inline constexpr const char* kSelectionMarker = "PlayerSelected";

// A ring is tagged for the team that defends it, so these two change places at each change of ends.
inline constexpr const char* kUserRing = "PlayerRing";
inline constexpr const char* kComputerRing = "OponentRing";
inline constexpr const char* kGoalRings = "GoalRings";

// A dunk point is tagged for the team that attacks it in the first round.
inline constexpr const char* kUserDunkPoint = "dunkPlayer";
inline constexpr const char* kComputerDunkPoint = "dunkOpponent";

inline constexpr const char* kHud = "HUD";
inline constexpr const char* kHudScores = "HudScores";
inline constexpr const char* kJoystick = "MobileJoystick";
inline constexpr const char* kRoundCounter = "RoundCounter";
inline constexpr const char* kTimer = "Timer";

} // namespace drovana::tags

// The names of objects and bones that the rules look for.
namespace drovana::names {

inline constexpr const char* kFloor = "Plane";
inline constexpr const char* kBoard = "Board";
inline constexpr const char* kBaselineTrigger = "Baseline_Trigger";
inline constexpr const char* kOutOfBounds = "1";

inline constexpr const char* kBlockingArm = "mixamorig:LeftForeArm";
inline constexpr const char* kPassingHand = "mixamorig:RightHand";
inline constexpr const char* kBallInHand = "RightHandNode";
inline constexpr const char* kBallInLeftHand = "LeftHandNode";
inline constexpr const char* kHeadTop = "mixamorig:HeadTop_End";
inline constexpr const char* kLeftSole = "LeftSole";
inline constexpr const char* kRightSole = "RightSole";
inline constexpr const char* kBallOnGround = "GroundPoiint";

} // namespace drovana::names
