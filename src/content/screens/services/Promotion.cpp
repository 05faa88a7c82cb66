/*
 * Holds the fixed list of promotions for the house ads and picks one by a running number. The list
 * is constant data, so a returned reference stays valid for the whole run. Its order matters,
 * because HouseAdScreens gives each ad format its own starting entry.
 */
#include "content/screens/services/Promotion.h"

namespace drovana {
namespace {

using namespace theme;

// An exhibit with a single name is one picture; with three names they are the centre, the left and
// the right one.
constexpr Promotion kPromotions[] = {
    {"World Cup",
     "Sixteen nations. One trophy.",
     {"Survive the group stage", "Win three knock-out rounds", "Lift the cup for your country"},
     kBlue,
     {"menus/world_cup"}},
    {"Fresh kits",
     "Look like champions.",
     {"Thirteen kits to collect", "Bought with the coins you win", "Pick yours before each match"},
     kPurple,
     {"kits/thumb5", "kits/thumb2", "kits/thumb8"}},
    {"Knockout",
     "Eight rivals. No second chances.",
     {"Climb the ladder win by win", "Coins for every rival you beat", "A big prize at the top"},
     kRed,
     {"menus/knockout"}},
    {"Shooting",
     "Three lives. Beat your best.",
     {"Just you and the hoop", "Stop the meter at the right time", "Chase a new record"},
     kTeal,
     {"menus/shooting"}},
    {"New balls",
     "Score in style.",
     {"Seven balls to collect", "From neon to pure gold", "Yours to keep for every match"},
     Color::hex(0xD6388F),
     {"balls/thumb6", "balls/thumb4", "balls/thumb3"}},
    {"Club league",
     "Nine matches to the title.",
     {"Ten clubs in one table", "Every point counts", "Finish top and take the prize"},
     Color::hex(0x1E9E5A),
     {"menus/league"}},
    {"World Tour",
     "Take on the whole planet.",
     {"Five continents to conquer", "A new rival in every country", "Each win opens the next stop"},
     Color::hex(0x6247E8),
     {"menus/world_tour"}},
};

} // namespace

const Promotion& Promotion::inTurn(int turn) {
    // Wraps at the end of the list: with seven entries, turn 9 gives entry 2, counted from 0. The
    // remainder keeps the sign of turn, so turn must not be negative.
    return kPromotions[turn % std::ssize(kPromotions)];
}

} // namespace drovana
