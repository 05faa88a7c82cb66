// The two halves of the bracket close in on the trophy from the left and from the right. Places are measured
// from the middle of the board, with y downwards.

#include "content/screens/results/Festivities.h"
#include "content/screens/worldcup/WorldCupScreens.h"
#include "engine/Assets.h"
#include "modes/worldcup/wcKnockOutStage.h"

namespace drovana {

using namespace theme;
using Slot = wcKnockOutStage::Slot;

namespace {

// The outer slots reach 524 + 68 = 592 from the middle, which leaves 20 to spare on each side. A
// change to a column or slot size has to keep within this.
constexpr vec2 kBoard{1224, 520};
constexpr vec2 kSlotSize{136, 98};
constexpr vec2 kWinnerSize{168, 122};
constexpr float kLineWidth = 4;
constexpr Color kLineColor = Color::hex(0x4868B4);

constexpr float kMiddleY = 22;   // below the names of the rounds
constexpr float kRowPitch = 112; // between quarter-finalists
constexpr float kOuterColumn = 524;
constexpr float kColumnPitch = 176;
constexpr vec2 kWinnerPlace{0, 172};
constexpr std::array kRoundNames{"Quarter-finals", "Semi-finals", "Final"};

// Columns count inwards, so rounds 0, 1 and 2 stand 524, 348 and 172 from the middle.
float columnOf(int round) {
    return kOuterColumn - kColumnPitch * static_cast<float>(round);
}

// The first half of a round's slots is on the left.
vec2 placeOf(int round, int slot) {
    // A side holds 4, 2, then 1 slots, while the row pitch doubles with each round. A slot
    // therefore lands midway between the two that feed it: quarter-finalists 0 and 1 are at y -146
    // and -34, and semi-finalist 0 is at 22 - 0.5 * 224 = -90.
    const int perSide = 4 >> round;
    const float row = static_cast<float>(slot % perSide) - static_cast<float>(perSide - 1) / 2;
    const float side = slot < perSide ? -1 : 1;
    return {side * columnOf(round), kMiddleY + row * kRowPitch * static_cast<float>(1 << round)};
}

void addLine(Builder board, vec2 from, vec2 to) {
    // Adding the width on both axes gives a level or upright line its thickness and carries it 2
    // past each end, which fills the corners. A slanting pair of points would become a solid
    // rectangle.
    const vec2 size = glm::abs(to - from) + kLineWidth;
    board.stack().size(size.x, size.y).centredOn(kCentre, (from + to) / 2.0F).plate(flat(kLineColor, 2));
}

// From a slot's edge to that of the slot which its winner takes, with the turn half way.
void addConnection(Builder board, vec2 from, vec2 to) {
    const float turn = (from.x + to.x) / 2;
    // The sign turns the offset towards the middle on both halves. From x -524 to -348, the line
    // leaves at -456, turns at -436 and arrives at -416.
    const vec2 toEdge{glm::sign(to.x - from.x) * kSlotSize.x / 2, 0};
    addLine(board, from + toEdge, {turn, from.y});
    addLine(board, {turn, from.y}, {turn, to.y});
    addLine(board, {turn, to.y}, to - toEdge);
}

void addLines(Builder board) {
    for (int round = 0; round < 2; ++round) {
        for (int slot = 0; slot < 8 >> round; ++slot)
            addConnection(board, placeOf(round, slot), placeOf(round + 1, slot / 2));
    }
    // The finalists face each other on one level, so a straight line joins them, and a second
    // drops from its middle to the winner.
    addLine(board, placeOf(2, 0), placeOf(2, 1));
    addLine(board, {0, kMiddleY}, kWinnerPlace);
}

Slot addSlot(Builder board, vec2 place, vec2 size) {
    PanelStyle hollow = flat(Color::hex(0x0C1738), kRadius);
    hollow.borderWidth = 2;
    hollow.borderColor = kLineColor;
    const Builder socket = board.stack().size(size.x, size.y).centredOn(kCentre, place).plate(hollow);
    socket.icon(Icon::Question, 34).color(kLineColor);

    PanelStyle own = tinted(darker(kOrange, 0.1F));
    own.borderWidth = 3;
    own.borderColor = lighter(kOrange, 0.35F);
    const Builder team = socket.card().asColumn(4).padding({8, 8, 8, 4}).hidden();
    // Braced initialisers run from first to last, so this order is also the order of the children:
    // the own mark comes before the flag and name, and the beaten mark after them.
    return {.team = team,
            .ownMark = team.stack().fill().floating().plate(own),
            .flag = team.flag(size.x * 0.47F),
            .name = team.heading("", size.x * 0.21F).width(kFill),
            .beatenMark = team.stack().fill().floating().plate(flat(kNight.withAlpha(0.52F)))};
}

// The length of the span decides how many slots are made. It has to be 8 >> round, or places and
// connecting lines no longer agree.
void addRound(Builder board, int round, std::span<Slot> slots) {
    for (int slot = 0; slot < std::ssize(slots); ++slot)
        slots[slot] = addSlot(board, placeOf(round, slot), kSlotSize);
    for (const float side : {-1.0F, 1.0F})
        board.heading(kRoundNames[round], 28).color(kMuted).centredOn(kTop, {side * columnOf(round), 30});
}

} // namespace

void buildBracket(Builder ui) {
    auto& bracket = ui.attach<wcKnockOutStage>();
    const Frame screen = ui.screen("World cup finals");
    screen.back(ACTION(bracket, backBtn));
    bracket.nextBtn = screen.next("Next", ACTION(bracket, nextButtonClicked));

    const Builder board = screen.stack().plate(kPanel).stack().size(kBoard.x, kBoard.y);
    addSunburst(board, 330, kGold).centredOn(kCentre, {0, -92});
    addLines(board);
    board.picture(Assets::sprite("results/trophy")).size(210, 230).centredOn(kCentre, {0, -104});
    addRound(board, 0, bracket.qualifiers);
    addRound(board, 1, bracket.semiFinalist);
    addRound(board, 2, bracket.Finalist);
    bracket.Winner = addSlot(board, kWinnerPlace, kWinnerSize);
    board.badge("Champion", kGold).centredOn(kCentre, kWinnerPlace - vec2(0, kWinnerSize.y / 2 + 22));
}

} // namespace drovana
