#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

namespace drovana {

class InGameState;
class Slider;
class Sphere;

// The match camera: follows the ball or its holder from the side, and drops to court level for a basket.
class Camera_Game : public Component {
public:
    enum class CameraState { ABOVE, NORMAL, FAR, BEHIND, LOW_CAMERA };

    static inline CameraState state = CameraState::ABOVE;
    static inline const PerRun perRun{state};

    static const char* stateName();

    Ref<InGameState> inGame;
    Ref<Sphere> sphere;

    // What the ball is doing. Neither side view depends on it.
    bool isShooting = true;
    bool isPassing = false;
    bool isScored = false;

    vec3 target{0};
    vec3 targetOffsetPos{0};
    bool overLimiting = false; // it was pulled back along the court in this frame

    void updateCameraStates();

    // Makes whatever stands between the ball and the camera see-through.
    void raycastCamera();

private:
    void onStart() override;
    void onFrame() override;

    void keepInBounds();

    // Takes the new target, and returns the place from which to watch it.
    vec3 retarget();

    // They hold the offset, in hundredths.
    Ref<Slider> camX;
    Ref<Slider> camY;
    vec3 oldTarget{0};
};

} // namespace drovana
