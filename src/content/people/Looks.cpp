/*
 * Keeps two fixed tables of people and picks a row from one of them by number. The numbers wrap
 * round, so a caller needs no range check, and the same number gives the same person each time.
 */
#include "content/people/Looks.h"

namespace drovana {
namespace {

using Hair = Looks::Hair;

// The rows pick a skin by its position, so reordering kSkinTones would change who has which.
constexpr auto& kSkin = Looks::kSkinTones;
constexpr Color kBlack = Color::hex(0x262020);
constexpr Color kBrown = Color::hex(0x4D3020);
constexpr Color kBlond = Color::hex(0xD9AC55);
constexpr Color kGinger = Color::hex(0xA9481E);

// The size is written out: after removing a row, lower it too, or the table ends in a default
// Looks.
constexpr std::array<Looks, 11> kAthletes{{
    {.skin = kSkin[1], .hair = Hair::FlatTop, .hairColor = kBlack, .sleeve = true},
    {.skin = kSkin[0], .hair = Hair::Quiff, .hairColor = kBlond},
    {.skin = kSkin[3], .hair = Hair::Shaved, .hairColor = kBlack, .beard = true, .headband = true},
    {.skin = kSkin[4], .hair = Hair::Afro, .hairColor = kBrown, .headband = true},
    {.skin = kSkin[2], .hair = Hair::TopKnot, .hairColor = kBlack, .beard = true},
    {.skin = kSkin[5], .hair = Hair::Cropped, .hairColor = kBlack, .beard = true, .sleeve = true},
    {.skin = kSkin[2], .hair = Hair::Quiff, .hairColor = kBlack},
    {.skin = kSkin[3], .hair = Hair::Afro, .hairColor = kBlack},
    {.skin = kSkin[0], .hair = Hair::Cropped, .hairColor = kGinger, .beard = true},
    {.skin = kSkin[1], .hair = Hair::Cropped, .hairColor = kBlond, .headband = true},
    {.skin = kSkin[4], .hair = Hair::Quiff, .hairColor = kBrown, .sleeve = true},
}};

constexpr std::array<Looks, 5> kDancers{{
    {.skin = kSkin[2], .hair = Hair::Ponytail, .hairColor = kBrown, .feminine = true},
    {.skin = kSkin[1], .hair = Hair::TopKnot, .hairColor = kBlack, .feminine = true},
    {.skin = kSkin[0], .hair = Hair::Ponytail, .hairColor = kBlond, .feminine = true},
    {.skin = kSkin[4], .hair = Hair::Ponytail, .hairColor = kBlack, .feminine = true},
    {.skin = kSkin[0], .hair = Hair::Ponytail, .hairColor = kGinger, .feminine = true},
}};

} // namespace

Looks Looks::ofAthlete(int number) {
    // The cast keeps the index from being negative, as a remainder of a negative int could be.
    // From zero up the rows repeat after eleven, so 12 gives the same person as 1.
    return kAthletes[static_cast<unsigned>(number) % kAthletes.size()];
}

Looks Looks::ofDancer(int number) {
    return kDancers[static_cast<unsigned>(number) % kDancers.size()];
}

} // namespace drovana
