#pragma once

// The look of every screen. Lengths are in units, of which the screen has at least 1280 x 720.

#include "engine/math/Math.h"
#include "engine/ui/Panel.h"

namespace drovana::theme {

inline constexpr Color kNight = Color::hex(0x0B1530);
inline constexpr Color kNavy = Color::hex(0x16254D);
inline constexpr Color kBlue = Color::hex(0x2F6BE0);
inline constexpr Color kSky = Color::hex(0x5CC2FF);
inline constexpr Color kOrange = Color::hex(0xFF7A1A); // the one main action
inline constexpr Color kGold = Color::hex(0xFFC83D);   // coins and prizes
inline constexpr Color kGreen = Color::hex(0x2FC56E);
inline constexpr Color kRed = Color::hex(0xEE4352);
inline constexpr Color kPurple = Color::hex(0x8A55F0);
inline constexpr Color kTeal = Color::hex(0x14B3B0);
inline constexpr Color kWhite = Color::hex(0xFFFFFF);
inline constexpr Color kMuted = Color::hex(0xA9B9E0); // text of lesser weight
inline constexpr Color kTextShadow = Color::hex(0x030817, 0.4F);

inline constexpr float kTitleSize = 54;
inline constexpr float kHeadingSize = 34;
inline constexpr float kTextSize = 23;
inline constexpr float kCaptionSize = 18;
inline constexpr float kSmallestHeading = 22; // its narrow capitals read worse than the text's letters

inline constexpr float kGap = 16;
inline constexpr float kPadding = 20;
inline constexpr float kRadius = 16;
inline constexpr float kRound = 1000; // a radius that makes a pill or a disc
inline constexpr float kSlant = 0.2F;
inline constexpr float kTouchSize = 64; // no control is narrower or lower
inline constexpr float kButtonHeight = 72;

// The zones of a screen. Back and the title are top left, the header bar top right, and next bottom right.
inline constexpr float kMargin = 28;
inline constexpr float kTopBarHeight = 96;
inline constexpr float kFooterHeight = 96;
inline constexpr float kHeaderWidth = 520;
inline constexpr vec2 kBannerStrip{480, 64};   // bottom centre; nothing but the banner ad may enter it
inline constexpr vec2 kMrecSize{360, 300};     // centred, inside the inactivity menu
inline constexpr vec2 kLargestBody{1400, 620}; // the smallest is 1224 x 520

constexpr Color lighter(Color color, float amount) {
    return color.mixedWith(kWhite.withAlpha(color.a), amount);
}

constexpr Color darker(Color color, float amount) {
    return color.mixedWith(kNight.withAlpha(color.a), amount);
}

// What a dialog or a screen draws over all that lies under it.
inline constexpr PanelStyle kVeil{Color::hex(0x04103A, 0.76F), Color::hex(0x020A28, 0.88F)};

inline constexpr PanelStyle kPanel{.top = Color::hex(0x1A2B59, 0.95F),
                                   .bottom = Color::hex(0x101C40, 0.95F),
                                   .radius = 20,
                                   .borderWidth = 1.5F,
                                   .borderColor = Color::hex(0x8FB0FF, 0.2F),
                                   .shadowSize = 18};

inline constexpr PanelStyle kCard{.top = Color::hex(0x2A4388),
                                  .bottom = Color::hex(0x1A2C60),
                                  .radius = kRadius,
                                  .borderWidth = 1.5F,
                                  .borderColor = Color::hex(0x9DBBFF, 0.28F),
                                  .shadowSize = 10};

// A hollow in a panel or a card.
inline constexpr PanelStyle kWell{.top = Color::hex(0x050B1E, 0.55F), .radius = 12};

inline constexpr PanelStyle kRow{.top = Color::hex(0x8FB0FF, 0.09F), .radius = 10};

// The player's own row of a table.
inline constexpr PanelStyle kOwnRow{.top = kOrange.withAlpha(0.5F),
                                    .bottom = kOrange.withAlpha(0.1F),
                                    .radius = 10,
                                    .borderWidth = 1.5F,
                                    .borderColor = kOrange,
                                    .sideways = true};

// Dark glass, for what floats over the court or the backdrop.
inline constexpr PanelStyle kGlass{.top = Color::hex(0x101C40, 0.88F),
                                   .bottom = Color::hex(0x080F26, 0.88F),
                                   .radius = kRound,
                                   .borderWidth = 1.5F,
                                   .borderColor = Color::hex(0x8FB0FF, 0.28F)};

// A button's face.
constexpr PanelStyle raised(Color color, float radius = kRadius) {
    return {.top = lighter(color, 0.16F),
            .bottom = darker(color, 0.1F),
            .radius = radius,
            .borderWidth = 1.5F,
            .borderColor = kWhite.withAlpha(0.22F),
            .shadowSize = 10,
            .lip = 5};
}

constexpr PanelStyle flat(Color color, float radius = kRadius) {
    return {.top = color, .radius = radius};
}

// A card in a colour of its own.
constexpr PanelStyle tinted(Color color) {
    PanelStyle style = kCard;
    style.top = color;
    style.bottom = darker(color * color, 0.4F); // squaring keeps a shade rich where mixing turns it muddy
    style.borderColor = lighter(color, 0.6F).withAlpha(0.45F);
    return style;
}

// A frame round what is chosen.
constexpr PanelStyle outlined(Color color, float radius = kRadius) {
    return {.radius = radius, .borderWidth = 4, .borderColor = color};
}

} // namespace drovana::theme
