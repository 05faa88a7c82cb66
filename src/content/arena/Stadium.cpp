/*
 * Recolours the scenery's five shared materials to suit the floor that is laid. The check runs on
 * creation and on every late frame, so it returns at once unless the floor's texture has changed.
 */
#include "content/arena/Stadium.h"

#include <algorithm>
#include <array>

#include "core/BasketBallConstants.h"
#include "core/DataHandler.h"

namespace drovana {
namespace {

struct Palette {
    std::uint32_t lines;
    std::uint32_t seats;
    std::uint32_t crowdLight;
    std::uint32_t trim;
    std::uint32_t padding;
};

// In the order of art/pictures/floors/floor.variants.
constexpr std::array<Palette, BasketBallConstants::kStadiumCount> kPalettes{{
    {0xFFFFFF, 0x2FB5B8, 0xFFF8E8, 0xFFD25E, 0xF2604C},
    {0xFFFFFF, 0x24418F, 0xE4EAFF, 0xFF8A2A, 0xF26A12},
    {0x7DF2FF, 0x4A1F8A, 0xB79CFF, 0x27E0F5, 0xB3219A},
    {0xFFF1CE, 0x8E1C2A, 0xFFE2C0, 0xFFC83D, 0x9E1B2C},
}};

} // namespace

void Stadium::matchFloor() {
    const DataHandler& hub = *DataHandler::instance;
    if (hub.Ground->texture.get() == matchedFloor) return;
    matchedFloor = hub.Ground->texture.get();

    const auto& floors = hub.groundTextures;
    // The floor's place in the hub's list picks the palette. A texture that is not in the list
    // gives the list's size, and the remainder keeps that in range too: with four floors and four
    // palettes, 4 becomes 0.
    const std::size_t index = std::find(floors.begin(), floors.end(), hub.Ground->texture) - floors.begin();
    const Palette& palette = kPalettes[index % kPalettes.size()];
    lines->color = Color::hex(palette.lines);
    seats->color = Color::hex(palette.seats);
    crowd->color = Color::hex(palette.crowdLight);
    trim->color = Color::hex(palette.trim);
    padding->color = Color::hex(palette.padding);
}

} // namespace drovana
