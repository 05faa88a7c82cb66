/*
 * Turns clip names into entries and hands the chosen clip to Rig, which does the fading and the
 * timing; onAnimate() then advances it at the speed kept in its own entry. `playing` points into
 * `entries`, so that vector must not grow once the constructor has filled it.
 */
#include "engine/animation/ClipPlayer.h"

#include "platform/Log.h"

namespace drovana {

ClipPlayer::ClipPlayer(SkeletonPtr skeleton, const std::vector<ClipPtr>& clips) : Rig(std::move(skeleton)) {
    for (const ClipPtr& clip : clips) entries.push_back({clip});
    if (!clips.empty()) play(clips.front()->name);
}

void ClipPlayer::crossFade(std::string_view clip, float seconds) {
    const Entry* entry = find(clip);
    // A loop's time wraps before its length, so only a clip that does not loop can end and be
    // started again here.
    if (!entry || (entry == playing && !hasClipEnded())) return;
    playing = entry;
    fadeTo(entry->clip, seconds);
}

void ClipPlayer::setSpeed(std::string_view clip, float speed) {
    if (Entry* entry = find(clip)) entry->speed = speed;
}

void ClipPlayer::onAnimate() {
    if (playing) advance(playing->speed);
}

ClipPlayer::Entry* ClipPlayer::find(std::string_view clip) {
    for (Entry& entry : entries) {
        if (entry.clip->name == clip) return &entry;
    }
    Log::error("There is no animation clip \"{}\"", clip);
    return nullptr;
}

} // namespace drovana
