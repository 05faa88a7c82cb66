#pragma once

#include "content/cutscenes/CameraCrew.h"
#include "content/cutscenes/Performer.h"

namespace drovana {

// Headings on the court. The full stands are at +x, so most shows face the other way.
inline constexpr float kToNearSide = -90;
inline constexpr float kToFarSide = 90;

// Fills the root of a cut-scene's template with its cast, props and camera.
class Stage {
public:
    static constexpr int kTeamSize = 5;

    explicit Stage(Node& root) : root(root) {}

    // `member` counts through kShirtNumbers.
    Performer& player(const MaterialPtr& kit, int member, vec2 place, float heading = kToNearSide) const;

    // The one whom a celebration is about, in the cut-scene manager's kit and body.
    Performer& scorer(vec2 place, float heading = kToNearSide) const;

    // Another of his team, from 1 to 4.
    Performer& teammate(int index, vec2 place, float heading = kToNearSide) const;

    // They shake their pom-poms until they are told to dance. Returns their parent.
    Node& dancers(const MaterialPtr& kit, const std::vector<vec2>& places, float heading = kToNearSide) const;

    // Seven of them in a wedge on the centre circle, all in one dance.
    void danceTroupe(const MaterialPtr& kit) const;

    void giveBall(const Performer& dribbler) const;

    // Falls without end over the floor round that place.
    void confetti(vec2 place, float radius) const;

    void sparkFountain(vec2 place, float start, float seconds) const;

    // With a camera that takes over from the match's, and does not see the match's players or ball.
    void film(std::vector<CameraCrew::Shot> shots, std::optional<std::size_t> repeatFrom = {}) const;

private:
    Node& root;
};

} // namespace drovana
