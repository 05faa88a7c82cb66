/*
 * Scripts the shows, each as a builder that fills a root node through a Stage of its own.
 * Performers get chains of timed cues, and the camera gets a list of shots whose lengths add up on
 * the same clock. A cue and the shot that should catch it are therefore linked only by their
 * numbers, so changing one shot's length shifts every later cut against the action. The builders
 * read the DataHandler and CutManager instances, which must exist by the time a show is built.
 */
#include "content/cutscenes/CutScenes.h"

#include <cmath>

#include "content/cutscenes/Stage.h"
#include "content/people/Looks.h"
#include "core/DataHandler.h"
#include "core/effects/LoopingClips.h"
#include "match/CutManager.h"

namespace drovana {
namespace {

constexpr int kTeamSize = Stage::kTeamSize;

// In the shows the user's team keeps to the +z half, which is the left of the picture.
constexpr float kHome = 1;
constexpr float kAway = -1;

// The exact comparison works because callers pass kHome or kAway themselves; any value but 1 gives
// the other team's kit.
const MaterialPtr& kitOf(float side) {
    return side == kHome ? DataHandler::instance->playerKit : DataHandler::instance->enemyKit;
}

// The user's team has 0 to 4 and the other 5 to 9, which is why the extras in the entrance start
// at 10.
int memberOf(float side, int index) {
    return side == kHome ? index : kTeamSize + index;
}

// A team runs in from its end between dancers and sparks, lines up, and greets the camera as it passes.
void bringTeamOn(const Stage& stage, float side, float greetingTime,
                 const std::array<const char*, kTeamSize>& greetings) {
    for (int i = 0; i < kTeamSize; ++i) {
        const auto place = static_cast<float>(i);
        // The first man arrives at 4.7 and the last at 5.58. Each stands 0.1 later, so the
        // greetings must start after that: the earliest team's begin at 5.8.
        const float arrival = 4.7F + 0.22F * place;
        const vec2 spot{3.2F, side * (1.6F + 1.15F * place)};
        // The heading is 180 for the +z team and 0 for the other, so both face the middle from
        // their own ends.
        stage.player(kitOf(side), memberOf(side, i), {5.5F, side * (12 + 1.3F * place)}, 90 + 90 * side)
            .play(0, "clap")
            .travel(1.5F + 0.1F * place, arrival - 0.6F, {5.5F, spot.y + side * 1.2F}, "walk")
            .travel(arrival - 0.6F, arrival + 0.1F, spot)
            .play(arrival + 0.1F, "stand", kToNearSide)
            .play(greetingTime + 0.35F * place, greetings.at(i));
    }
    stage.dancers(kitOf(side), {{7.3F, side * 6.5F}, {7.3F, side * 9.5F}});
    for (const float z : {5.0F, 8.0F, 11.0F}) stage.sparkFountain({7.6F, side * z}, 1, 4.5F);
}

void buildEntrance(Node& root) {
    const Stage stage(root);
    // The greetings start between 5.8 and 7.2 for this team and between 8.8 and 10.2 for the
    // other. That puts them inside the third shot, from 5.6 to 8.7, and the fourth, from 8.7 to
    // 11.7, which move along the two lines.
    bringTeamOn(stage, kHome, 5.8F, {"fist_pump", "wave", "arms_crossed", "flex", "clap"});
    bringTeamOn(stage, kAway, 8.8F, {"arms_crossed", "clap", "hands_on_hips", "fist_pump", "wave"});

    // Two more warm up on the centre spot, and a third jogs past them.
    const Performer& dribbler = stage.player(kitOf(kHome), 10, {-3.2F, 0.95F}, 195);
    dribbler.node().add<PlayerBallMovement>();
    stage.giveBall(dribbler);
    stage.player(kitOf(kAway), 11, {-3.4F, -0.95F}, 5).node().add<PlayerIdle>();
    stage.player(kitOf(kAway), 12, {-1, -5}, 0).travel(0, 4.5F, {-1.8F, 16.5F}).node().add<PlayerMovement>();

    stage.film({
        {2.6F, {{-13, 7, -9}, {1, 1.5F, 0}}, {{-6.5F, 3.2F, 4}, {5, 1.4F, 9}}, 42},
        {3.0F, {{2.4F, 0.9F, 2.6F}, {5.6F, 1.3F, 11}}, {{-1.2F, 1.2F, -0.4F}, {4.4F, 1.2F, 4.4F}}, 40},
        {3.1F, {{-0.9F, 1.5F, 1.6F}, {3.2F, 1.4F, 2.9F}}, {{-0.9F, 1.4F, 5.6F}, {3.2F, 1.4F, 5.0F}}, 30},
        {3.0F, {{-0.9F, 1.5F, -1.6F}, {3.2F, 1.4F, -2.9F}}, {{-0.9F, 1.4F, -5.6F}, {3.2F, 1.4F, -5.0F}}, 30},
        {2.9F, {{-6.6F, 0.9F, -2.2F}, {-3.3F, 1.05F, 0}}, {{-11, 3, 1}, {-2.6F, 1.1F, 0}}, 36},
    });
}

// The scorer soars towards the camera and punches the air.
void buildAirPunch(Node& root) {
    const Stage stage(root);
    stage.scorer({3.5F, 2.5F}, -115)
        .travel(0, 1.2F, {-1.4F, 0.2F}, "aeroplane")
        .play(1.2F, "air_punch", -100)
        .drift(1.35F, 2.05F, {-2.2F, 0});
    stage.teammate(1, {5.5F, 6}, -125).travel(0, 1.7F, {0.2F, 2.1F}, "walk").play(1.7F, "cheer", -110);
    stage.teammate(2, {7, -1}).travel(0, 1.9F, {0.6F, -1.9F}, "walk").play(1.9F, "clap", -70);
    for (const float z : {-3.2F, 3.6F}) stage.sparkFountain({1.5F, z}, 1.35F, 1.8F);
    // The cut at 1.15 comes just before the punch starts at 1.2, and the second shot's subject
    // ends at x = -2.2, where the scorer's drift ends.
    stage.film(
        {{1.15F, {{-2.2F, 1.4F, -1}, {3.5F, 1.2F, 2.5F}}, {{-5.4F, 1.2F, -1.2F}, {-1.1F, 1.2F, 0.4F}}, 36},
         {2.1F, {{-8, 0.6F, 1.8F}, {-1.7F, 1.7F, 0}}, {{-7.2F, 0.9F, -0.4F}, {-2.2F, 1.45F, 0}}, 36}});
}

// Two players run at each other and bump chests.
void buildChestBump(Node& root) {
    const Stage stage(root);
    // Both men run the same cues with the sign of z flipped, so they meet at z = 0. The gap
    // between them is 1.9 at 0.5 seconds, 0.4 at 0.96 and 1.5 again at 1.28 as they bounce apart.
    const auto bump = [](Performer& performer, float side) {
        performer.travel(0, 0.5F, {0, side * 0.95F}, "walk")
            .play(0.5F, "chest_bump")
            .drift(0.66F, 0.96F, {0, side * 0.2F})
            .drift(0.96F, 1.28F, {0, side * 0.75F})
            .play(1.55F, "cheer", kToNearSide - side * 20);
    };
    bump(stage.scorer({0, 3.2F}, 180), 1);
    bump(stage.teammate(3, {0, -3.2F}, 0), -1);
    stage.teammate(1, {3.4F, 2.6F}, -115).play(0, "clap");
    stage.teammate(4, {3.8F, -2.9F}, -60).play(0, "fist_pump");
    stage.confetti({0, 0}, 3.5F);
    stage.film({{2.5F, {{-6.4F, 0.8F, 1.6F}, {0, 1.45F, 0}}, {{-4.9F, 1.1F, -1.1F}, {0, 1.4F, 0}}, 36}});
}

// The whole team dances, and the scorer ends it with a backflip.
void buildTeamDance(Node& root) {
    const Stage stage(root);
    // The camera cuts at 2.6, so the backflip at 2.75 falls at the start of the closer shot.
    stage.scorer({-1.2F, 0}).cutTo(0, {-1.2F, 0}, kToNearSide, "groove").play(2.75F, "backflip");
    const std::array<vec2, 4> places{{{0.2F, 1.5F}, {0.2F, -1.5F}, {1.4F, 3}, {1.4F, -3}}};
    for (int i = 0; i < 4; ++i) {
        // Teammates count from 1. They stop dancing just after the backflip starts, and their
        // cheers are staggered from 3.85 to 4.06.
        stage.teammate(i + 1, places[i])
            .cutTo(0, places[i], kToNearSide, "groove")
            .play(2.88F, "clap")
            .play(3.85F + 0.07F * static_cast<float>(i), "cheer");
    }
    stage.confetti({0, 0}, 4);
    for (const float z : {-4.6F, 4.6F}) stage.sparkFountain({2.6F, z}, 3.7F, 1.3F);
    stage.film({{2.6F, {{-7.2F, 2.2F, -3}, {0, 1.15F, 0}}, {{-6.2F, 1.3F, 1}, {0, 1.15F, 0}}},
                {2.5F, {{-5.4F, 0.7F, 4.4F}, {-0.9F, 1.45F, 0}}, {{-7, 0.9F, 1}, {-0.9F, 1.4F, 0}}, 36}});
}

// The scorer shows his muscles under the basket.
void buildFlex(Node& root) {
    const Stage stage(root);
    // Headings run from +z towards +x. Seen from him, the camera swings from about 210 degrees to
    // 174, so at 195 he faces the middle of its path.
    stage.scorer({0, 8}, 195).play(0, "flex");
    stage.teammate(2, {-2.3F, 10.4F}, 160).play(0, "clap");
    stage.teammate(4, {2.9F, 10}, 220).play(0, "cheer");
    for (const float x : {-1.3F, 2.1F}) stage.sparkFountain({x, 11.5F}, 0.2F, 2.8F);
    stage.film({{3, {{-2.4F, 0.9F, 3.9F}, {0, 1.45F, 8}}, {{0.3F, 1.15F, 4.9F}, {0, 1.6F, 8}}, 36}});
}

// Three shots of the dance troupe, to be repeated for as long as it is on.
std::vector<CameraCrew::Shot> troupeShots() {
    // One round lasts 11.9 seconds.
    return {{4.5F, {{-9, 2.6F, 3}, {0, 1.1F, 0}}, {{-7, 1.5F, -1}, {0, 1.1F, 0}}},
            {3.7F, {{-5.4F, 1.5F, -3.6F}, {-0.6F, 1.1F, -0.8F}}, {{-5.6F, 1.5F, 2}, {-0.6F, 1.1F, 0.6F}}},
            {3.7F, {{-8, 5.5F, -6}, {0, 0.9F, 0}}, {{-9.5F, 3.4F, 1}, {0, 1.1F, 0}}}};
}

void buildCheerleaders(Node& root) {
    const Stage stage(root);
    // Takes the manager's own kit material, which dressCutScenes sets, while the round-up passes
    // the hub's.
    stage.danceTroupe(CutManager::instance->kit);
    stage.confetti({0, 0}, 5);
    stage.film(troupeShots(), 0);
}

// The teams walk off. One goes into a huddle, the other gets its breath back, and the dancers take over.
void buildRoundUp(Node& root) {
    const Stage stage(root);
    const vec2 huddle{6, 9};
    const std::array<vec2, kTeamSize> benchSpots{
        {{6.2F, -7.2F}, {5.6F, -8.4F}, {6.8F, -9.2F}, {5.9F, -10.2F}, {6.6F, -11.2F}}};
    const std::array rests{"hands_on_hips", "hands_on_knees", "arms_crossed", "hands_on_hips",
                           "hands_on_knees"};
    for (int i = 0; i < kTeamSize; ++i) {
        const auto place = static_cast<float>(i);
        // Five men stand 72 degrees apart, each heading for the middle of the huddle. `radius`
        // points the opposite way, from the middle to the man: the first has heading 126 and
        // stands at about (5.29, 9.52).
        const float inwards = 72 * place + 126;
        const vec2 radius = -vec2(std::sin(glm::radians(inwards)), std::cos(glm::radians(inwards)));
        const vec2 spot = huddle + radius * 0.88F;
        // They start further out along their own radius, and all shifted by the same amount, so
        // the ring closes up as they walk and their paths do not cross.
        stage.player(kitOf(kHome), memberOf(kHome, i), spot + radius * 0.9F + vec2(-3, -1.6F), 60)
            .travel(0, 3.2F, spot, "stroll")
            .play(3.2F, "huddle", inwards)
            .play(5.6F + 0.1F * place, "clap")
            .play(7.5F, "hands_on_hips");
        stage.player(kitOf(kAway), memberOf(kAway, i), benchSpots[i] + vec2(-3.4F - 0.3F * place, 1.2F), 110)
            .travel(0, 3.4F + 0.2F * place, benchSpots[i], "stroll")
            .play(3.4F + 0.2F * place, rests[i], kToNearSide - 24 + 14 * place);
    }
    stage.danceTroupe(kitOf(kHome));

    // The huddle forms at 3.2, just after the cut at 3.0, and breaks into claps from 5.6 to 6.0,
    // before the cut to the other team at 6.2.
    std::vector<CameraCrew::Shot> shots{
        {3.0F, {{-9, 4.5F, 12}, {3, 1, 4}}, {{-3.5F, 2.4F, 10.5F}, {5, 1.1F, 8}}, 38},
        {3.2F, {{3.2F, 4.2F, 11.6F}, {6, 1.2F, 9}}, {{1.6F, 2.1F, 7.6F}, {6, 1.4F, 9}}, 36},
        {2.4F, {{1.2F, 1.3F, -6.4F}, {6.2F, 1.15F, -8.9F}}, {{0.9F, 1.4F, -9.6F}, {6.2F, 1.15F, -9.3F}}, 32},
    };
    // Must be read before the troupe's shots are appended. It is 3 here, so the camera returns to
    // the first of those and the walk-off is never repeated.
    const std::size_t firstOfTroupe = shots.size();
    for (const CameraCrew::Shot& shot : troupeShots()) shots.push_back(shot);
    stage.film(std::move(shots), firstOfTroupe);
}

TexturePtr flatTexture(Color color) {
    // Expects channels from 0 to 1, as a larger one would wrap round in the byte. The colour's
    // alpha is dropped, and the pixel is opaque.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
    return std::make_shared<Texture>(
        Texture{.size = {1, 1}, .pixels = {byte(color.r), byte(color.g), byte(color.b), 255}});
}

} // namespace

// The builders are handed over as functions under their names; none of them is called here.
void addCutSceneTemplates(Catalog& catalog) {
    catalog.addObject("entrance", buildEntrance);
    catalog.addObject("celebration_1", buildAirPunch);
    catalog.addObject("celebration_2", buildChestBump);
    catalog.addObject("celebration_3", buildTeamDance);
    catalog.addObject("celebration_4", buildFlex);
    catalog.addObject("cheerleaders", buildCheerleaders);
    catalog.addObject("roundUp", buildRoundUp);
}

void dressCutScenes(CutManager& manager) {
    // Appends to the list, so a manager should be dressed just once. This has to come before the
    // last line, which takes the first of these textures.
    for (const Color tone : Looks::kSkinTones) manager.bodyTexture.push_back(flatTexture(tone));
    // Both are copies of the kit, so giving the body a skin texture leaves the players' own
    // material as it was.
    manager.kit = makeMaterial(*kitOf(kHome));
    manager.body = makeMaterial(*kitOf(kHome));
    manager.body->texture = manager.bodyTexture.front();
}

} // namespace drovana
