/*
 * Builds the squad screen as three pages under one node: the line-up with court and bench, the
 * substitutes, and a player's skills. A PlayerLineUpManager on that node holds the pages and the
 * squad's cards, and the other two pages each add a manager of their own to the same node. Cards
 * join the squad list in building order, so a card's place in the list is its slot: starters
 * first, then the bench. The line-up page must be built first, because it also makes the fitness
 * sprites that the substitutes page uses.
 */
#include "content/screens/squad/PlayerCards.h"
#include "content/screens/squad/SquadScreens.h"
#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/scene/Catalog.h"
#include "engine/text/Format.h"
#include "menus/squad/PlayerCard.h"
#include "menus/squad/PlayerLineUpManager.h"
#include "menus/squad/PlayerSkillsManager.h"
#include "menus/squad/SubstitutePlayersList.h"

namespace drovana {

using namespace theme;

namespace {

constexpr float kBenchWidth = 400;
constexpr vec2 kStarterCard{150, 196};
constexpr Color kTired = Color::hex(0xFF6B76);

struct Position {
    const char* name;
    // Fractions of the court's width and height, with y growing downwards: {0.5, 0.765} is the
    // middle, about three quarters of the way down.
    vec2 spot; // on the half court, whose basket is at the top
};

// The order is the slot order: the court enlists one card for each entry, so PG becomes slot 0 and
// C slot 4. Reordering the rows changes which player stands where.
const std::array<Position, squad::kStarters> kPositions{{
    {"PG", {0.5F, 0.765F}},
    {"SG", {0.86F, 0.7F}},
    {"SF", {0.14F, 0.7F}},
    {"PF", {0.265F, 0.26F}},
    {"C", {0.735F, 0.26F}},
}};

struct Skill {
    const char* name;
    Icon icon;
    Color color;
};

// Row i dresses entry i of the manager's skills, so the order must follow squad::kSkills. An extra
// row fails to compile, but a missing one would be zero-filled and leave a null name.
constexpr std::array<Skill, squad::kSkills.size()> kSkillLooks{{
    {"Aggression", Icon::Fire, kRed},
    {"Dribbling", Icon::Ball, kOrange},
    {"Physical", Icon::Shield, kTeal},
    {"Ball control", Icon::Target, kPurple},
}};

// Each panel is a page with a title and buttons of its own.
Frame addPage(Builder ui, PlayerLineUpManager& lineUp, Ref<Node>& panel, std::string title) {
    // The title is copied here and moved only on the next line; swapping the two would name the
    // page after a moved-from string.
    const Builder page = ui.stack().named(title).fill();
    const Frame frame(page, std::move(title));
    frame.back(ACTION(lineUp, BackButtonClicked));
    panel = page;
    return frame;
}

// Puts the card in the next squad slot, and returns its substitution marker.
Builder enlist(PlayerLineUpManager& lineUp, PlayerCard& card) {
    const Builder marker = Builder(card.node()).roundButton(Icon::Swap, {}, kRed);
    // The marker is named after its slot, so this must run before emplace_back: with five cards
    // already listed, the sixth gets the name "5". The click handler receives the marker's node,
    // and with it that name.
    marker.named(toText(static_cast<int>(lineUp.players.size())));
    marker.onClick(ACTION(lineUp, selectedSubPlayer, std::ref(marker.node())));
    card.substitutionMarker = marker;
    card.roundsAverage = false;
    lineUp.players.emplace_back(card);
    return marker;
}

void buildCourt(Builder body, PlayerLineUpManager& lineUp) {
    const Builder court = body.stack().named("Court").fill().plate(kPanel).padding(6);
    court.picture(Assets::sprite("squad/half_court")).cover().rounded(15);
    for (const Position& position : kPositions) {
        // At 196 high the card is below the limit for the large layout, so it shows the fitness
        // sign and has no team name.
        PlayerCard& card = addPlayerCard(court, kStarterCard.y);
        const Builder placed = Builder(card.node()).width(kStarterCard.x).centredOn(position.spot);
        placed.badge(position.name, kBlue).height(26).floating().at(kTop, {0, -15});
        enlist(lineUp, card).floating().at(kTopRight, {26, -18});
    }
}

void buildAdvice(Builder side, PlayerLineUpManager& lineUp) {
    PanelStyle plate = tinted(darker(kBlue, 0.2F));
    plate.radius = kPanel.radius;
    // The box fills the same stack as the bench and is added after it, so while it is active it
    // covers the rows and keeps touches from them.
    const Builder box = side.stack().named("Manager").fill().plate(plate).blocking();
    box.picture(Assets::sprite("menus/coach"))
        .cover()
        .margin({4, 206, 110, 2})
        .maxSize(kBenchWidth, 360)
        .at(kBottomLeft);

    const Builder bubble = box.column(8).height(170).at(kTop).margin(kPadding).padding({20, 12});
    bubble.plate(flat(kWhite));
    PanelStyle tail = flat(kWhite, 3);
    tail.slant = 0.6F;
    bubble.stack().floating().size(44, 36).at(kBottom, {50, 20}).plate(tail);
    bubble.badge("Team manager");
    lineUp.managerAdvice = bubble.text("", 24).color(kNight);

    box.button(Icon::ThumbsUp, "OK", ACTION(lineUp, ResponseToTeamManager), kGreen)
        .at(kBottomRight, vec2(-kPadding));
    lineUp.TeamManager = box;
}

void addKey(Builder row, const Sprite& sprite, std::string meaning) {
    row.picture(sprite).size(22, 22);
    row.caption(std::move(meaning)).color(kWhite).margin({0, 0, 10, 0});
}

void buildLineUp(Builder ui, PlayerLineUpManager& lineUp) {
    const Frame page = addPage(ui, lineUp, lineUp.lineUpManager, "Line-up");
    page.next("Continue", ACTION(lineUp, BackButtonClicked));
    // Both sprites are needed further down: the key in the footer shows them, and the substitutes
    // page takes `no` for the leaving player.
    lineUp.yes = iconSprite(Icon::Heart, kGreen);
    lineUp.no = iconSprite(Icon::Warning, kTired);
    buildCourt(page, lineUp);

    const Builder side = page.stack().size(kBenchWidth, kFill);
    const Builder bench = side.panel("Bench").fill();
    const Builder rows = bench.column(10).grow();
    // Relies on buildCourt having enlisted the starters already. The loop's slot only sets the
    // number of rows; the slot that a card really gets comes from the length of the players list.
    for (int slot = squad::kStarters; slot < squad::kSize; ++slot) {
        PlayerCard& card = addPlayerRow(rows);
        Builder(card.node()).grow();
        enlist(lineUp, card);
    }
    buildAdvice(side, lineUp);

    const Builder key = page.footerLeft.row(6).size(kFit, 48).plate(kGlass).padding({16, 0, 8, 0});
    addKey(key, lineUp.yes, "Fit");
    addKey(key, lineUp.no, "Tired");
    addKey(key, iconSprite(Icon::Swap), "Substitute");
}

void buildSubstitutes(Builder ui, PlayerLineUpManager& lineUp) {
    // The manager sits on the screen's node and not on its page, beside the line-up's manager, so
    // it does not go inactive when only the page does.
    auto& list = ui.attach<SubstitutePlayersList>();
    const Builder page = addPage(ui, lineUp, lineUp.PlayerSwapManager, "Substitutes").asColumn();

    const Builder change = page.panel().asRow().height(kFit).padding({24, 10, 10, 10});
    change.mark(Icon::ArrowUp, kGreen, 44);
    change.heading("Choose who comes on", 38).grow().left();
    change.mark(Icon::ArrowDown, kRed, 44);
    change.heading("Coming off", 30).color(kMuted);
    list.leavingPlayer = addPlayerRow(change.stack().size(340, kFit));
    // Set once here, so the player who comes off is marked as tired from the start.
    list.leavingPlayer->fitness->sprite = lineUp.no;

    const Builder cards = page.row();
    for (int slot = squad::kStarters; slot < squad::kSize; ++slot) {
        PlayerCard& card = addPlayerCard(cards, 384);
        Builder(card.node())
            .named(toText(slot))
            .onClick(ACTION(list, selectedSubPlayer, std::ref(card.node())));
        list.subPlayers.emplace_back(card);
    }
}

void buildSkills(Builder ui, PlayerLineUpManager& lineUp) {
    auto& skills = ui.attach<PlayerSkillsManager>();
    const Frame page = addPage(ui, lineUp, lineUp.PlayerSkillManager, "Player skills");
    constexpr float kHeight = 520;
    // A height of 520 selects the large layout, with the team's name and without the fitness sign.
    skills.subPlayers = addPlayerCard(page.stack().size(400, kHeight), kHeight);

    const Builder sheet = page.panel().height(kHeight).padding({32, 24});
    for (std::size_t i = 0; i < kSkillLooks.size(); ++i) {
        const Skill& skill = kSkillLooks[i];
        const Builder line = sheet.row(20).grow();
        line.mark(skill.icon, skill.color, 64);
        const Builder meter = line.column(6);
        const Builder words = meter.row();
        words.heading(skill.name).grow().left();
        // The figure and the bar are stored under the same index as the looks, which ties each
        // label to its skill.
        skills.skills[i].text = words.heading("", 40);
        skills.skills[i].slider = meter.bar(skill.color, 22);
    }

    const Builder training = sheet.well().asRow().height(kButtonHeight + 24).padding({24, 0, 12, 0});
    // Gain and price are read from the manager's own constants, so the texts follow when those
    // change.
    training.text("Training adds " + toText(PlayerSkillsManager::kTrainingGain) + " to his skills.")
        .grow()
        .left();
    const Builder train = training.button(Icon::Trend, "Train", ACTION(skills, upgradePack), kGreen);
    train.priceTag(toText(PlayerSkillsManager::kTrainingPrice));
    skills.upgradeButton = train;
    skills.buyButton = page.next("Substitute", ACTION(skills, substitutePlayer), Icon::Swap);
}

void buildSquadScreen(Builder ui) {
    auto& lineUp = ui.attach<PlayerLineUpManager>();
    ui.canvas(Layer::Screen).blocking().backdrop();
    ui.node().get<Canvas>()->opaque = true;
    buildLineUp(ui, lineUp);
    buildSubstitutes(ui, lineUp);
    buildSkills(ui, lineUp);
    // Comes last, since the three page references are filled by the builders above.
    lineUp.showPanel(*lineUp.lineUpManager);
}

void sampleAdvice() {
    DataHandler::instance->managerAdvice = "Its been 3 defeats in a row, We have to change our strategy now";
}

} // namespace

void addLineUpScreen(Catalog& catalog) {
    catalog.addScreen({"Menu_PlayerLineUp", buildSquadScreen, scenes::kMenus, sampleAdvice});
}

} // namespace drovana
