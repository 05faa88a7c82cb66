#pragma once

#include "engine/scene/Component.h"

namespace drovana {

class AudioSource;
class Picture;
class VideoPlayer;

// Plays the splash video, then reveals the object that carries the start-up on.
class SplashScreenPlay : public Component {
public:
    Ref<Node> logo; // stands in until the video plays
    Ref<Picture> rawImage;
    Ref<VideoPlayer> videoPlayer;
    Ref<AudioSource> audioSource;
    Ref<Node> ads;

    static void ReloadScene();

private:
    void onCreate() override;
    void onStart() override { run(playVideo()); }

    Routine playVideo();
    void bye();
};

} // namespace drovana
