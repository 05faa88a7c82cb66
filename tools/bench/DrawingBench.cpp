// What a match costs to draw at 1280 x 720, offscreen. The processor time is that of all threads, which on a
// software rasteriser is the figure that other load on the machine disturbs least.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "core/SceneNames.h"
#include "drive/Driver.h"
#include "drive/MatchSetUp.h"
#include "drive/ScriptedPlayer.h"
#include "drive/TempFolder.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"

namespace drovana {
namespace {

constexpr ivec2 kScreen{1280, 720};

struct Studio {
    Studio() {
        enterMatch(driver, {.playsEntrance = false});
        draw();
    }

    void draw() {
        renderer.draw(kScreen);
        context.finish();
    }

    TempFolder folder;
    Driver driver{{.dataFolder = folder.path(), .size = kScreen}};
    OffscreenContext context{kScreen};
    Renderer renderer;
};

// Pictures from all over a match, with its HUD, baskets and shows.
void MatchPictures(benchmark::State& state) {
    Studio studio;
    ScriptedPlayer player(studio.driver, 1);
    int triangles = 0;
    int mostTriangles = 0;
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        const std::int64_t before = studio.driver.ticks();
        player.playUntil([&] { return studio.driver.ticks() > before; });
        state.ResumeTiming();

        studio.draw();
        triangles += studio.renderer.trianglesDrawn();
        mostTriangles = std::max(mostTriangles, studio.renderer.trianglesDrawn());
    }
    state.counters["pictures"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["triangles"] = {static_cast<double>(triangles), benchmark::Counter::kAvgIterations};
    state.counters["most_triangles"] = mostTriangles;
    state.SetLabel("target: 60 pictures/s or more on 8 cores");
}
BENCHMARK(MatchPictures)
    ->Iterations(600)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// From asking for the arena to its first picture, as in the first match of a run: with every texture
// decoded and every shader linked anew.
void ArenaToFirstPicture(benchmark::State& state) {
    Studio studio;
    for ([[maybe_unused]] auto run : state) {
        studio.driver.enterScene(scenes::kArena);
        Renderer fresh;
        fresh.draw(kScreen);
        studio.context.finish();
    }
    state.SetLabel("target: under 500 ms");
}
BENCHMARK(ArenaToFirstPicture)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace drovana
