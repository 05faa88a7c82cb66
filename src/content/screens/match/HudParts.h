#pragma once

// The parts of a HUD that the match and the shooting game share.

#include "content/kit/Builder.h"

namespace drovana {

inline constexpr float kTopEdge = 16; // of the top row

// The leaning plate of a television graphic.
PanelStyle broadcast(Color top, Color bottom);

// A small round button at the right end of the top row.
Builder addCornerButton(Builder ui, Icon icon, Action action, float fromRight);

// A big round button without a handler. `key` is the keyboard's way to do the same, or empty.
Builder addActionButton(Builder parent, Icon icon, std::string text, std::string key, Color color,
                        float size);

// How one of the match's action buttons looks, in the HUD and on the tutorial's pages.
struct ActionLook {
    const char* text;
    Icon icon;
    const char* key;
    Color color;
};

inline constexpr ActionLook kShootLook{"Shoot", Icon::Ball, "C", theme::kOrange};
inline constexpr ActionLook kPassLook{"Pass", Icon::Send, "Z", theme::kBlue};
inline constexpr ActionLook kBlockLook{"Block", Icon::Hand, "SPACE", theme::kRed};
inline constexpr ActionLook kDunkLook{"Dunk", Icon::Hoop, "HOLD C", theme::kPurple};

// The burst with a "2" or a "3" that follows a basket. The panel starts at no scale and its parts hidden.
struct PointsGraphic {
    Builder panel;
    Builder burst;
    Builder two;
    Builder three;
};

PointsGraphic addPointsGraphic(Builder parent);

} // namespace drovana
