/*
 * Sculpts a head from a skull profile and layers that follow its surface at small distances: eyes,
 * brows, mouth, hair, beard and headband. The distances decide what covers what, so they have to
 * be changed together. sculptHead makes the two mirrored halves of the face first, then binds the
 * rest to the head bone without a side. The parts after that set no bones of their own, and the
 * hair puts the placement back to zero for those that follow it.
 */
#include "content/people/HeadMesh.h"

#include <algorithm>
#include <cmath>

#include "content/people/KitLayout.h"

namespace drovana {
namespace {

using Hair = Looks::Hair;
using kitLayout::plain;

// Skull, hair and headband share this count, so their columns stand at the same angles and the
// outer layers keep an even distance over the skull's edges.
constexpr int kSides = 12;
constexpr float kEyeLevel = 1.858F;
constexpr float kMouthLevel = 1.765F;
constexpr float kCrown = 2.01F;
constexpr Color kDark = Color::hex(0x20140F);

const Profile kSkull{{{1.698F, 0, 0, 0.06F},
                      {1.706F, 0.042F, 0.045F, 0.062F},
                      {1.745F, 0.08F, 0.088F, 0.032F},
                      {1.8F, 0.098F, 0.112F, 0.012F},
                      {1.86F, 0.105F, 0.12F, 0.003F},
                      {1.915F, 0.106F, 0.122F, 0},
                      {1.965F, 0.088F, 0.102F, -0.003F},
                      {1.998F, 0.05F, 0.06F, -0.005F},
                      {kCrown, 0, 0, -0.005F}},
                     2.2F};

// A value for every thirty degrees from the face to the back of the head.
using AroundHead = std::array<float, kSides / 2 + 1>;

// The head is symmetrical, so seven values serve twelve columns: column 9 reads entry 3, and the
// closing column 12 reads entry 0 like the first.
float valueAt(const AroundHead& values, int column) {
    return values[std::min(column, kSides - column)];
}

float angleOf(int column) {
    return 360.0F * static_cast<float>(column) / kSides;
}

// Keeps the normal as it was, so a raised layer is shaded like the surface beneath it.
Profile::Spot raised(Profile::Spot spot, float thickness) {
    return {spot.position + spot.normal * thickness, spot.normal};
}

std::vector<vec2> oval(vec2 centre, vec2 radii) {
    std::vector<vec2> outline;
    for (int i = 0; i < 8; ++i) {
        const float angle = glm::radians(45.0F * static_cast<float>(i));
        outline.push_back(centre + radii * vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

// One half of the face.
void sculptFeatures(Sculptor& s, BodySide side, const Looks& looks, const Sculptor::Paint& skin) {
    // Each layer of the eye lies farther out than the last, at 0.002, 0.003 and 0.0045, or the
    // lower ones would hide it. The dark oval at the bottom is a little larger than the white one,
    // which leaves a thin outline.
    constexpr float y = kEyeLevel;
    constexpr float m = kMouthLevel;
    const float brow = looks.feminine ? 0.006F : 0.012F;
    s.on(bone::Head, side);
    s.decal(kSkull, oval({0.045F, y + 0.003F}, {0.025F, 0.015F}), 0.002F, plain(kDark));
    s.decal(kSkull, oval({0.045F, y}, {0.023F, 0.0135F}), 0.003F, plain({}));
    s.decal(kSkull, oval({0.043F, y + 0.001F}, {0.011F, 0.013F}), 0.0045F, plain(kDark));
    s.decal(kSkull,
            {{0.017F, y + 0.023F},
             {0.017F, y + 0.023F + brow},
             {0.056F, y + 0.03F + brow},
             {0.076F, y + 0.027F},
             {0.055F, y + 0.03F}},
            0.003F, plain(looks.hairColor.mixedWith(kDark, 0.45F)));

    // The beard stands up to 0.009 off the skull, so the mouth has to lie at 0.011 to show through
    // it.
    const float overBeard = looks.beard ? 0.011F : 0.002F;
    // These shapes begin at x = 0, so that the mirrored half completes the mouth without a gap.
    s.decal(kSkull, {{0, m + 0.005F}, {0.036F, m + 0.009F}, {0.02F, m - 0.008F}, {0, m - 0.012F}}, overBeard,
            plain(Color::hex(looks.feminine ? 0xC2304A : 0x6B2B25)));
    s.decal(kSkull, {{0, m + 0.003F}, {0.028F, m + 0.006F}, {0.018F, m - 0.002F}, {0, m - 0.004F}},
            overBeard + 0.0015F, plain({}));

    s.at({0.106F, 1.842F, -0.008F}, {-10, -20, -8})
        .tube(Profile::ellipsoid({0.012F, 0.032F, 0.021F}, 3), 5, skin);
}

void sculptNose(Sculptor& s, const Looks& looks, const Sculptor::Paint& skin) {
    const Profile nose{
        {{1.794F, 0, 0, 0.122F}, {1.806F, 0.023F, 0.026F, 0.121F}, {1.868F, 0.008F, 0.008F, 0.116F}}};
    s.tube(nose.slimmed(looks.feminine ? 0.75F : 1), 6, skin);
}

struct Haircut {
    float sides; // thickness
    float top;   // likewise
    float front; // extra over the forehead
    // The default is far above any head, so it cuts nothing off.
    float ceiling = 3;
};

// The top knot shares the short default cut, because sculptHair adds the knot itself as a separate
// part. Shaved heads don't get here, since sculptHead skips the hair for them.
Haircut haircutOf(Hair hair) {
    switch (hair) {
        case Hair::Quiff: return {0.012F, 0.026F, 0.036F};
        case Hair::FlatTop: return {0.008F, 0.11F, 0, 2.045F};
        case Hair::Afro: return {0.052F, 0.02F, 0};
        case Hair::Ponytail: return {0.028F, 0.004F, 0.008F};
        default: return {0.01F, 0.006F, 0};
    }
}

void sculptHair(Sculptor& s, const Looks& looks) {
    static constexpr AroundHead kHairline{1.942F, 1.944F, 1.915F, 1.865F, 1.82F, 1.79F, 1.78F};
    static constexpr AroundHead kFringe{1.935F, 1.905F, 1.84F, 1.79F, 1.77F, 1.76F, 1.76F};
    const AroundHead& hairline = looks.feminine ? kFringe : kHairline;
    // Shares of the way from the hairline up to the crown. The rows are close together near the
    // hairline, where the hair has to gain its thickness quickly.
    static constexpr std::array kRows{0.0F, 0.06F, 0.42F, 0.72F, 0.92F, 1.0F};
    const Haircut cut = haircutOf(looks.hair);
    const Sculptor::Paint paint = plain(looks.hairColor);

    s.sheet(kRows.size() - 1, kSides, paint, [&](int row, int column) {
        const Profile::Spot scalp =
            kSkull.around(glm::mix(valueAt(hairline, column), kCrown, kRows[row]), angleOf(column));
        // The first row lies on the scalp itself, which closes the edge of the hair against the
        // skin.
        if (row == 0) return scalp;
        Profile::Spot spot = raised(scalp, row == 1 ? 0.004F + cut.sides * 0.55F : cut.sides);
        // Grows from 0 at height 1.9 to 1 at 1.975, so the sides keep their own thickness and only
        // the top gets the extra height.
        const float onTop = glm::smoothstep(1.9F, 1.975F, scalp.position.y);
        // Depends on how far forward the point is, so nothing is added behind the middle of the
        // head.
        const float quiff = cut.front * onTop * std::max(0.0F, scalp.position.z / 0.1F);
        spot.position += vec3(0, cut.top * onTop + quiff * 0.7F, quiff * 0.6F);
        // Makes the flat top flat: its hair would rise to about 2.01 + 0.11 = 2.12 at the crown,
        // and the ceiling of 2.045 levels it.
        spot.position.y = std::min(spot.position.y, cut.ceiling);
        return spot;
    });

    if (looks.hair == Hair::TopKnot) {
        s.at({0, 2.03F, -0.07F}).tube(Profile::ellipsoid(vec3(0.052F)), 7, paint);
    } else if (looks.hair == Hair::Ponytail) {
        const Profile tail{{{1.66F, 0, 0, -0.19F},
                            {1.78F, 0.04F, 0.035F, -0.2F},
                            {1.92F, 0.055F, 0.055F, -0.2F},
                            {2.0F, 0.04F, 0.05F, -0.155F},
                            {2.025F, 0, 0, -0.13F}}};
        s.tube(tail, 7, paint);
        s.at({0, 1.985F, -0.105F})
            .tube(Profile::ellipsoid({0.07F, 0.035F, 0.025F}), 6, kitLayout::swatch(kitLayout::Swatch::Trim));
    }
    // The knot and the hair band move the placement. Without this the beard and headband sculpted
    // next would be shifted along with them.
    s.at(vec3(0));
}

// Covers the half of the head from -90 to 90 degrees, with column 3 under the nose. The three
// lower heights repeat the first sections of kSkull, so the beard follows the chin and has to
// change with them. Its top row is only 0.004 thick, which thins the edge towards the cheek.
void sculptBeard(Sculptor& s, const Looks& looks) {
    static constexpr std::array kEdge{1.788F, 1.785F, 1.8F, 1.865F}; // from the nose to the ear
    s.sheet(3, 6, plain(looks.hairColor), [](int row, int column) {
        const std::array heights{1.698F, 1.706F, 1.745F, kEdge[std::abs(column - 3)]};
        return raised(kSkull.around(heights[row], angleOf(column - 3)), row == 3 ? 0.004F : 0.009F);
    });
}

void sculptHeadband(Sculptor& s, const Looks& looks) {
    static constexpr AroundHead kLowerEdge{1.91F, 1.91F, 1.9F, 1.885F, 1.87F, 1.86F, 1.855F};
    // Stands off farther over hair than on a bare scalp, so that a short cut with sides of 0.01
    // stays beneath it.
    const float thickness = looks.hair == Hair::Shaved ? 0.007F : 0.015F;
    s.sheet(1, kSides, kitLayout::swatch(kitLayout::Swatch::Trim), [=](int row, int column) {
        const float y = valueAt(kLowerEdge, column) + 0.036F * static_cast<float>(row);
        return raised(kSkull.around(y, angleOf(column)), thickness);
    });
}

} // namespace

void sculptHead(Sculptor& s, const Looks& looks, const Sculptor::Paint& skin) {
    sculptFeatures(s, BodySide::Right, looks, skin);
    sculptFeatures(s, BodySide::Left, looks, skin);
    // Choosing the bone again without a side ends the mirroring of the left half; the nose, hair,
    // beard and headband rely on it.
    s.on(bone::Head).tube(kSkull, kSides, skin);
    sculptNose(s, looks, skin);
    if (looks.hair != Hair::Shaved) sculptHair(s, looks);
    if (looks.beard) sculptBeard(s, looks);
    if (looks.headband) sculptHeadband(s, looks);
}

} // namespace drovana
