/*
 * Shows the logo while the video is prepared, plays the video with its separate sound, and after
 * kSplashTime switches ads on and destroys its own node.
 */
#include "services/startup/SplashScreenPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Picture.h"
#include "engine/video/VideoPlayer.h"

namespace drovana {
namespace {

constexpr float kPreparationTime = 2; // seconds
constexpr float kSplashTime = 5;      // seconds

} // namespace

void SplashScreenPlay::onCreate() {
    ads->setActive(false);
    logo->setActive(true);
}

Routine SplashScreenPlay::playVideo() {
    videoPlayer->prepare();
    // Waits once, not until ready. If the video is still unprepared after 2 seconds, playback is
    // requested anyway and the logo stays up.
    if (!videoPlayer->isPrepared()) co_await seconds(kPreparationTime);
    videoPlayer->play();
    audioSource->play();
    rawImage->sprite = {.texture = videoPlayer->texture()};
    logo->setActive(!videoPlayer->isPrepared());
    after(kSplashTime, &SplashScreenPlay::bye);
}

void SplashScreenPlay::bye() {
    ads->setActive(true);
    node().destroy();
}

void SplashScreenPlay::ReloadScene() {
    loadScene(0);
}

} // namespace drovana
