// What a player downloads: the executable and its assets.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "Memory.h"
#include "platform/Product.h"

namespace drovana {
namespace {

// Adds up file lengths, not the disk blocks they occupy, through all subfolders. A folder that
// does not exist throws.
double megabytesIn(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / kBytesPerMegabyte;
}

// Reports sizes through counters; the time measured is of no interest. The sizes are assigned, not
// added up, so more iterations would give the same figures.
void ExecutableAndAssets(benchmark::State& state) {
    const std::filesystem::path folder = Product::executableFolder();
    double executable = 0;
    double assets = 0;
    for ([[maybe_unused]] auto look : state) {
        executable = static_cast<double>(std::filesystem::file_size(folder / "drovana")) / kBytesPerMegabyte;
        assets = megabytesIn(folder / "assets");
    }
    state.counters["executable_MB"] = executable;
    state.counters["assets_MB"] = assets;
    state.counters["total_MB"] = executable + assets;
    state.SetLabel("target: total under 30 MB");
}
// One look is enough, as nothing changes the files in between.
BENCHMARK(ExecutableAndAssets)->Iterations(1);

} // namespace
} // namespace drovana
