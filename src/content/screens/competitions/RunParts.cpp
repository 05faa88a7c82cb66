/*
 * Builds the prize column and the row of end-screen buttons that the knockout and the league
 * share.
 */
#include "content/screens/competitions/RunParts.h"

#include "engine/text/Format.h"

namespace drovana {

using namespace theme;

Builder addPrize(Builder parent, std::string occasion, int coins) {
    const Builder prize = parent.column(2).named(occasion).size(kFill, kFit);
    // The name was taken from `occasion` above; moving the string any earlier would leave the node
    // without it.
    prize.caption(std::move(occasion));
    const Builder amount = prize.row(6);
    amount.coin(28);
    amount.heading(toText(coins), 34).color(kGold);
    return prize;
}

RunButtons addRunButtons(Builder row, RunActions actions, int replayPrice, bool isRunOver) {
    if (isRunOver) {
        row.primaryButton(Icon::Finish, "Finish", std::move(actions.quit)).width(280);
    } else {
        row.button(Icon::Exit, "Quit", std::move(actions.quit));
    }
    // Replay and next are built even when the run is over, so both returned builders always refer
    // to real buttons.
    const Builder replay = row.button(Icon::Redo, "Replay", std::move(actions.replay));
    replay.priceTag(toText(replayPrice));
    row.spacer().hidden(isRunOver);
    return {replay, row.primaryButton(Icon::Play, "Next match", std::move(actions.next))};
}

} // namespace drovana
