#include "core/effects/UI2DTextTypeWriter.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace drovana {
namespace {

constexpr float kTimePerCharacter = 0.0625F; // seconds
constexpr float kPause = 1;                  // seconds

bool continuesUtf8Character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

void UI2DTextTypeWriter::starter() {
    stopRoutines();
    txt->text.clear();
    run(type());
}

void UI2DTextTypeWriter::onEnable() {
    txt = node().get<Label>();
    if (ConitnueButton) ConitnueButton->setActive(false);
    story = txt->text;
    starter();
}

// Puts the whole story back, or the next showing would take the typed part for all of it.
void UI2DTextTypeWriter::onDisable() {
    stopRoutines();
    if (story.starts_with(txt->text)) txt->text = story;
}

Routine UI2DTextTypeWriter::type() {
    for (std::size_t i = 0; i < story.size(); ++i) {
        txt->text += story[i];
        if (!continuesUtf8Character(story[i + 1])) co_await realSeconds(kTimePerCharacter);
    }
    if (txt->text != story) co_return;

    if (StartSummaryPanel) co_await realSeconds(kPause);
    co_await realSeconds(kPause);
    if (ConitnueButton) ConitnueButton->setActive(true);
}

} // namespace drovana
