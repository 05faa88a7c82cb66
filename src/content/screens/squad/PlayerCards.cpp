/*
 * Makes the two forms of a player card: an upright one that scales with its height, and a flat
 * row. Both attach a PlayerCard, store their labels and pictures in its fields and leave the texts
 * empty for it to fill. They share the portrait, which layers a face and a bust in the team's kit.
 */
#include "content/screens/squad/PlayerCards.h"

#include "core/DataHandler.h"
#include "engine/Assets.h"
#include "engine/text/Format.h"
#include "menus/squad/PlayerCard.h"

namespace drovana {

using namespace theme;

namespace {

constexpr float kLargeFrom = 300; // the height from which a card has room for the team's name

// A face in the team's present kit, which stands on the lower edge of its backing.
Builder addPortrait(Builder parent, PlayerCard& card, float size) {
    const DataHandler& hub = *DataHandler::instance;
    // Brings the stored kit into the range of the list: with 4 kits, 7 becomes 3 and -1 becomes 0.
    // The list must hold at least one kit, because std::clamp needs its upper bound to be no less
    // than the lower.
    const int kit = std::clamp(hub.currentPlayerKit, 0, static_cast<int>(hub.kits.size()) - 1);
    const Builder bust = parent.stack().named("Portrait").size(size, size).at(kBottom);
    card.faces = Assets::spritesIn("squad/faces");
    card.face = bust.picture();
    bust.picture(Assets::sprite("kits/bust" + toText(kit)));
    return bust;
}

PanelStyle spotlight(float radius) {
    return {.top = Color::hex(0x24459A), .bottom = Color::hex(0x5C9BFF), .radius = radius};
}

} // namespace

PlayerCard& addPlayerCard(Builder parent, float height) {
    const bool isLarge = height >= kLargeFrom;
    const float inset = isLarge ? 12 : 6;
    // A height of 196 gives a photo of 110 and a portrait of 101; a height of 384 counts as large
    // and gives 238 and 219.
    const float photoHeight = std::round(height * (isLarge ? 0.62F : 0.56F));

    PanelStyle plate = kCard;
    plate.top = Color::hex(0x1F3570);
    plate.bottom = Color::hex(0x111E45);
    const Builder whole = parent.card().height(height).plate(plate).padding(inset).asColumn(0).justify(0);
    auto& card = whole.attach<PlayerCard>();

    const Builder photo = whole.stack().height(photoHeight).plate(spotlight(kRadius - 5));
    addPortrait(photo, card, std::round(photoHeight * 0.92F));
    const Builder corner = photo.column(0).fit().at(kTopLeft, vec2(inset, inset * 0.6F));
    card.shirtNumber = corner.title("", isLarge ? 52 : 30).color(kGold);
    card.flag = corner.flag(isLarge ? 42 : 26);

    const Builder facts = whole.column(isLarge ? 8 : 2).grow().padding({4, 0});
    const Builder nameLine = facts.row(6);
    card.playerName = nameLine.heading("", isLarge ? 46 : 28).grow().left();
    // Made for large cards too, only hidden, so that the field is set in both sizes.
    card.fitness = nameLine.picture().size(22, 22).hidden(isLarge);
    const Builder skillLine = facts.row(6);
    // Small cards and rows leave teamName unset, so code that fills a card has to check it.
    if (isLarge) card.teamName = skillLine.caption("").grow().left();
    // A large card has the bar on a line below the average. A small one has it on the same line,
    // and as it is added first, it stands before the figure.
    card.skill = (isLarge ? facts : skillLine).bar(kGreen, isLarge ? 16 : 12);
    card.average = skillLine.heading("", isLarge ? 34 : 22).color(kGold);
    return card;
}

PlayerCard& addPlayerRow(Builder parent) {
    const Builder row = parent.tableRow(kButtonHeight).padding({4, 0});
    auto& card = row.attach<PlayerCard>();
    addPortrait(row.stack().size(72, 64).plate(spotlight(8)), card, 62);

    const Builder facts = row.column(2).padding({0, 0, 8, 0});
    const Builder nameLine = facts.row(8);
    card.shirtNumber = nameLine.heading("", 28).color(kGold);
    card.playerName = nameLine.heading("", 28).grow().left();
    card.flag = nameLine.flag(26);
    card.fitness = nameLine.picture().size(22, 22);
    const Builder skillLine = facts.row(8);
    card.skill = skillLine.bar(kGreen, 12);
    card.average = skillLine.heading("", 22).width(54).right().color(kGold);
    return card;
}

} // namespace drovana
