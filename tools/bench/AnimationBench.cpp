/*
 * Measures what one engine tick costs with ten athletes whose animators are set to run, each moved
 * a little further along z before the tick.
 */
#include <benchmark/benchmark.h>

#include "content/people/Athlete.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace drovana {
namespace {

// One tick of ten players who run at different speeds, with nothing drawn.
void tenRunningAthletes(benchmark::State& state) {
    Engine engine({}, {});
    std::vector<Ref<Node>> runners;
    for (int i = 0; i < 10; ++i) {
        Animator& animator = addAthlete(createNode("Runner"), {.number = i}).animator;
        animator.setBool("MOVE", true);
        animator.setFloat("move_blend", 1);
        runners.emplace_back(animator.node());
    }
    for ([[maybe_unused]] auto iteration : state) {
        // Starting again from 3 keeps each runner's pace the same in every iteration, from 3 for
        // the first to 9.3 for the tenth.
        float speed = 3;
        for (const Ref<Node>& runner : runners) {
            runner->local.position.z = std::fmod(runner->local.position.z + speed * Time::kTickLength, 30.0F);
            speed += 0.7F;
        }
        engine.tick();
    }
}
BENCHMARK(tenRunningAthletes)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace drovana
