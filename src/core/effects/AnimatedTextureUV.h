#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace drovana {

// Plays the cells of a square sheet on its node's Model, row by row from the top left.
class AnimatedTextureUV : public Component {
public:
    int colCount = 4;
    int rowCount = 4;
    int totalCells = 4;
    float fps = 10; // cells a second of game time
    bool loop = false;
    bool playOnAwake = false;
    bool setAtEnd = false; // Stop() leaves the present cell showing

    void Play();
    void Stop();
    void SetFrame(int index);

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override { stopPlaying(); }

    Routine play();
    void stopPlaying();
    bool hasCells() const { return totalCells > 0 && colCount > 0 && rowCount > 0; }

    MaterialPtr material;
    bool isPlaying = false;
};

} // namespace drovana
