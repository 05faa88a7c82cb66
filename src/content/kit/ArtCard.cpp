/*
 * Assembles a card as a column whose art area takes the height that the words leave over. Rays and
 * border are laid down first, as the card's backing, and the art and the band of words follow in
 * order.
 */
#include "content/kit/ArtCard.h"

#include "engine/Assets.h"

namespace drovana {

using namespace theme;

namespace {

Builder addCard(Builder parent, Color color, Action action) {
    const Builder card = parent.card(std::move(action)).fill().asColumn(0).padding(0);
    card.spotlight(color, kRadius);
    // Floating keeps the border out of the column, so it takes no height from the art.
    card.stack().floating().fill().plate(
        {.radius = kRadius, .borderWidth = 2, .borderColor = lighter(color, 0.6F).withAlpha(0.5F)});
    return card;
}

} // namespace

// The base is built first and copies the title as the node's name; only titleText, the last
// member, may move it away. The members' declaration order also puts the art above the words.
ArtCard::ArtCard(Builder parent, Color color, std::string title, std::string note, Action action)
    : Builder(addCard(parent, color, std::move(action)).named(title)),
      art(stack().grow().padding({10, 10, 10, 4})),
      words(
          column(4).margin({6, 0, 6, 6}).padding({12, 10}).plate(flat(kNight.withAlpha(0.72F), kRadius - 5))),
      titleText(words.heading(std::move(title), 38)) {
    words.caption(std::move(note)).wrapped().color(lighter(color, 0.72F));
}

const ArtCard& ArtCard::showing(std::string_view picture) const {
    // Adds a picture at each call and does not replace an earlier one.
    art.picture(Assets::sprite(picture));
    return *this;
}

} // namespace drovana
