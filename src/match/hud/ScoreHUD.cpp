/*
 * Looks up the match state once at the start and rewrites the label from it in each late frame, so
 * a changed score needs no notification.
 */
#include "match/hud/ScoreHUD.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "match/InGameState.h"
#include "match/hud/ButtonPanel.h"

namespace drovana {

void ScoreHUD::onStart() {
    inGame = findComponent<InGameState>();
}

void ScoreHUD::onLateFrame() {
    node().get<Label>()->text = ButtonPanel::scoreLine(*inGame);
}

} // namespace drovana
