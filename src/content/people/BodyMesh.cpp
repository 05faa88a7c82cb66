/*
 * Builds the skinned meshes of athletes and dancers out of tubes and sheets, part by part, with
 * heights measured from the soles of a standing figure. One Sculptor is handed from helper to
 * helper and gathers the vertices. Some helpers use the bones or the placement that the one before
 * them left set, so their order matters. Paired parts are described for the right side alone, and
 * the side passed to the Sculptor yields the left one. The finished mesh is moved out of the
 * Sculptor at the end.
 */
#include "content/people/BodyMesh.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "content/people/HeadMesh.h"
#include "content/people/KitLayout.h"

namespace drovana {
namespace {

using kitLayout::plain;
using kitLayout::swatch;
using kitLayout::Swatch;
using Paint = Sculptor::Paint;

constexpr std::array kBothSides{BodySide::Right, BodySide::Left};
constexpr Color kWhite = Color::hex(0xF6F6F2);

// Sections are height, half width, half depth, forward and outward.
const Profile kAthleteTrunk{{{1.09F, 0.172F, 0.122F},
                             {1.14F, 0.174F, 0.126F, 0.003F},
                             {1.26F, 0.178F, 0.124F, 0.006F},
                             {1.39F, 0.203F, 0.138F, 0.01F},
                             {1.5F, 0.214F, 0.14F, 0.01F},
                             {1.59F, 0.205F, 0.108F, -0.002F},
                             {1.645F, 0.158F, 0.08F, -0.012F},
                             {1.68F, 0.07F, 0.062F, -0.012F}},
                            2.5F};
const Profile kDancerTrunk{{{1.09F, 0.165F, 0.112F},
                            {1.14F, 0.15F, 0.104F},
                            {1.25F, 0.135F, 0.096F, 0.004F},
                            {1.37F, 0.165F, 0.118F, 0.014F},
                            {1.46F, 0.185F, 0.138F, 0.03F},
                            {1.58F, 0.2F, 0.09F, -0.002F},
                            {1.625F, 0.145F, 0.066F, -0.01F},
                            {1.655F, 0.056F, 0.05F, -0.01F}},
                           2.3F};
// Both open ends stay hidden: the trunks reach up to 1.655 or higher, above the neck's start at
// 1.6, and the skull begins at 1.698, below the neck's end at 1.79.
const Profile kNeck{
    {{1.6F, 0.075F, 0.07F, -0.006F}, {1.69F, 0.062F, 0.062F, -0.004F}, {1.79F, 0.062F, 0.064F}}};
const Profile kArm{{{0.935F, 0.028F, 0.034F},
                    {1.02F, 0.036F, 0.042F},
                    {1.16F, 0.054F, 0.058F},
                    {1.24F, 0.047F, 0.049F},
                    {1.3F, 0.052F, 0.058F},
                    {1.39F, 0.061F, 0.072F, 0.005F},
                    {1.47F, 0.063F, 0.068F},
                    {1.535F, 0.076F, 0.08F},
                    {1.585F, 0.069F, 0.073F},
                    {1.62F, 0.043F, 0.046F},
                    {1.633F, 0, 0}}};
// Sections of no width close both ends. The hand reaches up past 0.935, where the arm starts, so
// no gap shows at the wrist.
const Profile kHand{{{0.735F, 0, 0, 0.004F},
                     {0.755F, 0.014F, 0.04F, 0.003F},
                     {0.84F, 0.022F, 0.055F},
                     {0.9F, 0.027F, 0.05F},
                     {0.95F, 0.027F, 0.033F},
                     {0.975F, 0, 0}},
                    2.6F};
// The thigh ends just inside the shorts' hem, so that a knee drawn up shows the shorts' inside, not bare
// skin.
const Profile kLeg{{{0.15F, 0.042F, 0.048F},
                    {0.27F, 0.049F, 0.054F, -0.004F},
                    {0.42F, 0.07F, 0.079F, -0.018F},
                    {0.51F, 0.06F, 0.064F, -0.002F},
                    {0.56F, 0.063F, 0.068F, 0.006F},
                    {0.62F, 0.071F, 0.076F, 0.006F},
                    {0.71F, 0.082F, 0.088F, 0.007F}}};
// Rises to 0.185, past the leg's lower end at 0.15, so that the leg's open end stays inside the
// shoe.
const Profile kShoe{{{-0.002F, 0, 0, 0.055F},
                     {0, 0.062F, 0.158F, 0.058F},
                     {0.032F, 0.065F, 0.162F, 0.058F},
                     {0.075F, 0.058F, 0.145F, 0.048F},
                     {0.115F, 0.053F, 0.088F, 0.008F},
                     {0.185F, 0.052F, 0.062F, -0.002F}},
                    2.5F};
// The last column moves each leg outward. At the hem the inner edge is at 0.11 - 0.11 = 0, so the
// two legs just meet; at the top it is at 0.06 - 0.11 = -0.05, so they overlap under the seat.
const Profile kShortsLeg{{{0.66F, 0.11F, 0.125F, 0.006F, 0.11F},
                          {0.86F, 0.114F, 0.128F, 0.003F, 0.104F},
                          {1.0F, 0.118F, 0.134F, -0.006F, 0.085F},
                          {1.1F, 0.11F, 0.112F, 0, 0.06F}}};

// From the bottom up. The first bone needs no height, and each later one takes over around its
// own.
const std::vector<Sculptor::Joint> kTrunkJoints{
    {bone::Hips}, {bone::Spine, 1.19F, 0.08F}, {bone::Chest, 1.37F, 0.09F}};

// The flag is needed because colour can't tell skin apart: twoPartAthleteMesh gives skin the
// default colour, which the whites of the eyes have too.
Paint skinOf(const Looks& looks) {
    Paint paint = plain(looks.skin);
    paint.isSkin = true;
    return paint;
}

// Shared by the leg and the shorts over it, so that both bend at the same heights. With joints of
// its own the cloth would part from the leg when the knee is drawn up.
std::vector<Sculptor::Joint> legJoints(BodySide side) {
    return {{bone::of(side, bone::Foot)},
            {bone::of(side, bone::Shin), 0.15F, 0.05F},
            {bone::of(side, bone::Thigh), 0.56F, 0.07F},
            {bone::Hips, 1.01F, 0.11F}};
}

// A sleeveless top with a scooped, trimmed neck.
void sculptTop(Sculptor& s, const Profile& trunk, const Paint& skin) {
    constexpr int kSides = 16;
    constexpr float kTrimWidth = 0.022F;
    static constexpr std::array kScoop{0.115F, 0.085F, 0.03F, 0.012F, 0.01F, 0.01F, 0.012F, 0.025F, 0.03F};
    // Cuts a point off below the neckline. At the athlete's front that line is 1.68 - 0.115 =
    // 1.565, so the jersey's rows from 1.59 up all fall together at 1.543, where the trim begins.
    // The scoop runs from front to back and serves both halves: column 13 reads entry 3.
    const auto spot = [&](float y, int column, float belowNeckline) {
        const float neckline = trunk.sections.back().y - kScoop[std::min(column, kSides - column)];
        return trunk.around(std::min(y, neckline - belowNeckline),
                            360.0F * static_cast<float>(column) / kSides);
    };
    const float top = trunk.sections.back().y;
    const int rows = static_cast<int>(trunk.sections.size()) - 1;

    s.on(kTrunkJoints);
    s.sheet(rows, kSides, kitLayout::jersey(),
            [&](int row, int column) { return spot(trunk.sections[row].y, column, kTrimWidth); });
    s.sheet(1, kSides, swatch(Swatch::Trim),
            [&](int row, int column) { return spot(top, column, row == 0 ? kTrimWidth : 0); });
    // Fills the rest up to the trunk's top with skin. The -1 puts the limit a whole unit above the
    // neckline, so the height passed in wins.
    s.sheet(1, kSides, skin, [&](int row, int column) { return spot(top, column, row == 0 ? 0 : -1); });
}

// Sets no bones itself but uses those that sculptTop left, so it has to come after it. 23 becomes
// the digits 2 and 3; at a width of 0.1 they start at -0.1 and 0, which centres the pair, while a
// lone digit starts at -0.05.
void sculptNumber(Sculptor& s, int number, float facing, float bottom, vec2 digitSize) {
    const std::vector<int> digits =
        number < 10 ? std::vector{number} : std::vector{number / 10 % 10, number % 10};
    float left = -digitSize.x * static_cast<float>(digits.size()) / 2;
    for (const int digit : digits) {
        // Carries the place within the digit from the position callback to the paint callback, so
        // a vertex's position has to be asked for before its paint.
        vec2 within{0};
        s.sheet(2, 2, {{}, [&](vec3) { return kitLayout::digit(digit, within); }}, [&](int row, int column) {
            within = vec2(column, row) / 2.0F;
            const vec2 point = vec2(left, bottom) + within * digitSize;
            Profile::Spot spot = kAthleteTrunk.seenAt({-point.x, point.y}, facing);
            // Holds the digit clear of the jersey, which follows the same trunk surface.
            spot.position += spot.normal * 0.005F;
            return spot;
        });
        left += digitSize.x;
    }
}

void sculptArm(Sculptor& s, BodySide side, float girth, const std::vector<Sculptor::Band>& bands) {
    const vec3 shoulder = jointOf(bone::of(BodySide::Right, bone::UpperArm));
    s.on({{bone::of(side, bone::ForeArm)}, {bone::of(side, bone::UpperArm), 1.24F, 0.06F}}, side);
    s.at(withY(shoulder, 0)).tube(kArm.slimmed(girth), 8, bands);

    // Fills the hollow between the top's strap and the arm.
    s.on(bone::of(side, bone::Collar), side).at({0.19F, 1.585F - 0.06F * (1 - girth), -0.004F}, {0, 0, 76});
    s.tube(Profile::ellipsoid({0.056F, 0.095F, 0.074F}).slimmed(girth), 6, bands.back().paint);
}

void sculptHand(Sculptor& s, BodySide side, const Paint& skin) {
    const vec3 wrist = jointOf(bone::of(BodySide::Right, bone::Hand));
    s.on({{bone::of(side, bone::Fingers)}, {bone::of(side, bone::Hand), 0.84F, 0.03F}}, side);
    s.at(withY(wrist, 0)).tube(kHand, 6, skin);
    // The thumb hangs on the hand bone alone, so it stays put when the fingers bend.
    s.on(bone::of(side, bone::Hand), side).at(wrist + vec3(-0.016F, -0.075F, 0.056F), {-32, 0, -18});
    s.tube(Profile::ellipsoid({0.019F, 0.056F, 0.019F}, 3), 5, skin);
}

// Leaves the leg's bones and placement set for the caller; dancerMesh puts the shorts on with
// them.
void sculptLeg(Sculptor& s, BodySide side, const Profile& leg, float shoeSize, const Paint& skin) {
    const vec3 underHip = withY(jointOf(bone::of(BodySide::Right, bone::Thigh)), 0);
    s.on(legJoints(side), side).at(underHip);
    s.tube(leg, 8, {{0.15F, plain(kWhite)}, {0.27F, swatch(Swatch::Trim)}, {0.3F, skin}});
    s.tube(kShoe.slimmed(shoeSize), 10, {{-0.002F, plain(kWhite)}, {0.032F, swatch(Swatch::Shoe)}});
}

void sculptAthlete(Sculptor& s, const Looks& looks, int number) {
    const Paint skin = skinOf(looks);
    const Paint trim = swatch(Swatch::Trim);
    sculptHead(s, looks, skin);
    s.on({{bone::Chest}, {bone::Head, 1.71F, 0.06F}}).tube(kNeck, 8, skin);
    sculptTop(s, kAthleteTrunk, skin);
    // The digits on the chest end at 1.29 + 0.17 = 1.46, below the jersey's front edge at 1.543,
    // so they don't run into the trim.
    sculptNumber(s, number, 1, 1.29F, {0.1F, 0.17F});
    sculptNumber(s, number, -1, 1.27F, {0.135F, 0.24F});

    // Slightly wider than the trunk where the two overlap, about 0.18 against 0.172 at height
    // 1.09, so the jersey looks tucked into the waistband.
    const Profile seat{
        {{0.9F, 0, 0}, {0.97F, 0.13F, 0.118F, -0.004F}, {1.075F, 0.182F, 0.131F}, {1.115F, 0.178F, 0.129F}},
        2.5F};
    s.on(bone::Hips).tube(seat, 12, {{0.9F, swatch(Swatch::Shorts)}, {1.075F, trim}});

    const std::vector<Sculptor::Band> sleeve{{0.935F, trim}, {1.39F, skin}};
    const std::vector<Sculptor::Band> wristband{{0.935F, skin}, {0.96F, trim}, {1.02F, skin}};
    for (const BodySide side : kBothSides) {
        // Only the right arm can have a sleeve; the other one keeps the wristband.
        const bool sleeved = looks.sleeve && side == BodySide::Right;
        sculptArm(s, side, 1, sleeved ? sleeve : wristband);
        sculptHand(s, side, skin);
        sculptLeg(s, side, kLeg, 1, skin);
        s.on(legJoints(side), side).tube(kShortsLeg, 10, {{0.66F, trim}, {0.69F, kitLayout::shorts()}});
    }
}

// Two spiky balls, one within the other.
void sculptPomPom(Sculptor& s, BodySide side) {
    constexpr int kRows = 7;
    constexpr int kColumns = 14;
    const Profile ball = Profile::ellipsoid(vec3(1), kRows);
    s.on(bone::of(side, bone::Hand), side);
    for (const int tuft : {0, 1}) {
        // The first ball is not turned at all, and the second is turned so that its spikes come
        // out between those of the first.
        s.at(jointOf(bone::of(BodySide::Right, bone::Fingers)), vec3(70, 20, 40) * static_cast<float>(tuft));
        s.sheet(kRows, kColumns, tuft == 0 ? plain(Color::hex(0xFFC83D)) : plain(kWhite),
                [&](int row, int column) {
                    Profile::Spot spot =
                        ball.around(ball.sections[row].y, 360.0F * static_cast<float>(column) / kColumns);
                    // Neighbours alternate between 0.19 and 0.1 from the centre. Rows 0 and 7 are
                    // the poles, where all columns share one point, so a spike there would tear it
                    // in two. The column count must be even for the last column to match the
                    // first.
                    const bool isSpike = (row + column) % 2 == 0 && row % kRows != 0;
                    spot.position *= isSpike ? 0.19F : 0.1F;
                    return spot;
                });
    }
}

// The sheets are first bound to the hips alone, and then a pass over the new vertices adds a thigh
// as second bone.
void sculptSkirt(Sculptor& s) {
    constexpr int kPleats = 20;
    const Profile skirt{
        {{0.74F, 0.29F, 0.25F}, {0.78F, 0.28F, 0.238F}, {1.0F, 0.212F, 0.158F}, {1.13F, 0.16F, 0.113F}}};
    const auto band = [&](int firstRow) {
        // firstRow is captured by value because the returned callback outlives the call to band.
        return [&skirt, firstRow](int row, int column) {
            const float y = skirt.sections[firstRow + row].y;
            Profile::Spot spot = skirt.around(y, 360.0F * static_cast<float>(column) / kPleats);
            // Every other column is drawn in, by 0.39 * 0.07 = 0.027 at the hem and by nothing at
            // the waist. An even number of columns makes the seam meet.
            if (column % 2 == 1) spot.position -= spot.normal * (1.13F - y) * 0.07F;
            return spot;
        };
    };
    // Marks where the skirt's vertices begin, so that the head, neck and top made earlier keep
    // their weights.
    const std::size_t first = s.mesh.vertices.size();
    s.on(bone::Hips);
    s.sheet(1, kPleats, swatch(Swatch::Trim), band(0));
    s.sheet(2, kPleats, swatch(Swatch::Shorts), band(1));

    // The hem goes with the nearer thigh.
    for (Vertex& vertex : std::span(s.mesh.vertices).subspan(first)) {
        const vec3 at = vertex.position;
        vertex.bones[1] =
            static_cast<std::uint8_t>(bone::of(at.x > 0 ? BodySide::Right : BodySide::Left, bone::Thigh));
        // The thigh's pull is 0.5 at the hem and fades to 0 at the waist. It also fades towards
        // the middle, where the bone changes from left to right, so the cloth doesn't split there:
        // at the hem, x = 0.035 gives 0.25.
        vertex.secondBoneWeight =
            0.5F * (1 - glm::smoothstep(0.8F, 1.13F, at.y)) * std::min(1.0F, std::abs(at.x) / 0.07F);
    }
}

} // namespace

MeshPtr athleteMesh(const Looks& looks, int number) {
    Sculptor sculptor(false);
    sculptAthlete(sculptor, looks, number);
    return std::make_shared<Mesh>(std::move(sculptor.mesh));
}

// Takes the looks by value, since it overwrites the skin tone with the default colour and leaves
// the real tone to the material.
TwoPartMesh twoPartAthleteMesh(Looks looks, int number) {
    Sculptor sculptor(true);
    looks.skin = {};
    sculptAthlete(sculptor, looks, number);
    return {std::make_shared<Mesh>(std::move(sculptor.mesh)),
            std::make_shared<Mesh>(std::move(sculptor.skinMesh))};
}

MeshPtr dancerMesh(const Looks& looks) {
    Sculptor s(false);
    const Paint skin = skinOf(looks);
    sculptHead(s, looks, skin);
    s.on({{bone::Chest}, {bone::Head, 1.71F, 0.06F}}).tube(kNeck.slimmed(0.78F), 8, skin);
    sculptTop(s, kDancerTrunk, skin);
    sculptSkirt(s);
    for (const BodySide side : kBothSides) {
        sculptArm(s, side, 0.76F, {{0.935F, skin}});
        sculptPomPom(s, side);
        sculptLeg(s, side, kLeg.slimmed(0.9F), 0.85F, skin);
        const Profile cyclingShorts{
            {{0.72F, 0.081F, 0.087F, 0.008F}, {0.95F, 0.092F, 0.1F}, {1.05F, 0.06F, 0.08F}}};
        // Sculpted without choosing bones or a placement, so it has to follow sculptLeg directly
        // to land on the same leg.
        s.tube(cyclingShorts, 8, swatch(Swatch::Shorts));
    }
    return std::make_shared<Mesh>(std::move(s.mesh));
}

} // namespace drovana
