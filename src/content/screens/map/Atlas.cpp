/*
 * Turns a country's longitude and latitude into a fraction of a continent's close-up picture. It
 * looks up the place, then the continent's view, and uses the small inset when the country falls
 * outside that view. The names are exact keys: a spelling that the tables lack makes at() throw
 * std::out_of_range.
 */
#include "content/screens/map/Atlas.h"

#include <map>

#include "engine/math/Rect.h"

namespace drovana::atlas {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};
constexpr Rect kInsetFrame{{0.03F, 0.75F}, {0.33F, 0.97F}};
// The piece of the earth drawn in the inset, in degrees. kInsetFrame says where it sits on a
// close-up, in fractions of the picture, so the two must change together.
constexpr View kInset{{-94, 30}, {30, 22}};

const std::map<std::string_view, View> kCloseUps{
    {"America", {{-155, 76}, {148, 136}}}, {"Africa", {{-36, 60}, {104, 100}}},
    {"Oceania", {{96, 22}, {92, 80}}},     {"Asia", {{28, 70}, {122, 100}}},
    {"Europe", {{-15, 68}, {60, 38}}},
};

const std::map<std::string_view, vec2> kCountries{
    {"Venezuela", {-65, 6.5}},
    {"USA", {-98, 38}},
    {"Canada", {-106, 56}},
    {"Uruguay", {-55.5, -33}},
    {"Panama", {-81.5, 8.3}},
    {"Jamaica", {-77, 18.1}},
    {"Mexico", {-102, 22}},
    {"Brazil", {-50, -11}},
    {"Argentina", {-68, -39}},

    {"Angola", {17.5, -12.5}},
    {"Ukraine", {32, 48.5}},
    {"South Africa", {24, -30}},
    {"Nicaragua", {-85, 12.8}},
    {"Senegal", {-14.5, 14.5}},
    {"Egypt", {30, 26}},
    {"Ivory Coast", {-5, 7}},

    {"Newzealand", {172, -42.7}},
    {"Indonesia", {114, -1.5}},
    {"Fiji", {178, -17.8}},
    {"PNG", {144, -6.5}},
    {"Australia", {134, -26}},

    {"China", {104, 33}},
    {"Cuba", {-82, 22.6}},
    {"Dominican", {-70.3, 18.9}},
    {"North Korea", {126.5, 41.5}},
    {"India", {79, 19}},
    {"Iraq", {43.7, 33}},
    {"Japan", {140, 36.5}},
    {"Kazakhstan", {67, 48}},
    {"Pakistan", {68, 29}},
    {"Philippines", {122.5, 12.5}},
    {"South Korea", {127.5, 34.8}},
    {"Thailand", {101, 15.5}},

    {"Turkey", {35, 38.6}},
    {"Poland", {19.5, 52}},
    {"Russia", {38, 56}},
    {"Bulgaria", {26, 42.4}},
    {"France", {2.5, 46.5}},
    {"Serbia", {20.5, 44.2}},
    {"England", {-1.3, 52.3}},
    {"Ireland", {-8, 53.1}},
    {"Italy", {12.6, 42.6}},
    {"Spain", {-2.8, 39.8}},
    {"Portugal", {-8.4, 39.2}},
    {"Germany", {10.2, 50.6}},
};

} // namespace

vec2 placeOf(std::string_view country) {
    return kCountries.at(country);
}

vec2 onCloseUp(std::string_view continent, std::string_view country) {
    const vec2 place = placeOf(country);
    const vec2 onMap = kCloseUps.at(continent).fractionOf(place);
    if (kWholePicture.contains(onMap)) return onMap;
    // Cuba on the Asia close-up has x = (-82 - 28) / 122 = -0.9, outside the picture. In the inset
    // it is at (0.4, 0.34), which the frame's size of 0.3 by 0.22 turns into about (0.15, 0.82).
    return kInsetFrame.min + kInset.fractionOf(place) * kInsetFrame.size();
}

} // namespace drovana::atlas
