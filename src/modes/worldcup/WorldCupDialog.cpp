/*
 * Fills the label before the body pops in, and saves the run before the dialog's whole tree is
 * destroyed.
 */
#include "modes/worldcup/WorldCupDialog.h"

#include "engine/ui/Label.h"
#include "menus/dialogs/PopIn.h"
#include "modes/worldcup/WorldCup.h"

namespace drovana {

void WorldCupDialog::closeButtonClicked() {
    worldcup::save();
    destory();
}

void WorldCupDialog::present(std::string text) {
    descriptionLabel->text = std::move(text);
    popIn(*alertBoxBody);
}

} // namespace drovana
