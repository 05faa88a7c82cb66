#include <array>
#include <chrono>
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "drive/monkey/Monkey.h"
#include "platform/Log.h"

// The sanitizers end in abort(), so that their reports too are followed by the way to repeat them. Memory
// that nothing can reach any more when the program ends is a fault as well.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1:detect_leaks=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace drovana {
namespace {

constexpr unsigned kLongestAction = 120; // seconds, after which the game counts as hung

// In the order of MonkeyFolder::Kind.
const std::vector<std::string> kFolderNames{"empty", "rich", "damaged", "read-only"};

// Kept ready, because a signal handler cannot format.
std::array<char, 128> epitaph{};

void printEpitaph() {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, epitaph.data(), std::strlen(epitaph.data()));
}

void onDeath(int signal) {
    printEpitaph();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A sanitizer's own handlers stay, and end in SIGABRT.
void watchForDeath() {
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM}) {
        struct sigaction present {};
        sigaction(signal, nullptr, &present);
        if (present.sa_handler == SIG_DFL) std::signal(signal, onDeath);
    }
}

void play(const Monkey::Options& options, int actions) {
    const std::string run =
        fmt::format("--seed {} --start {}", options.seed, kFolderNames[static_cast<int>(options.folder)]);
    const auto beginAction = [&run](int number) {
        *fmt::format_to_n(epitaph.data(), epitaph.size() - 1, "FAILED: {} --actions {}\n", run, number).out =
            0;
        alarm(kLongestAction);
    };
    const auto start = std::chrono::steady_clock::now();
    beginAction(0);
    Monkey monkey(options);
    for (int number = 1; number <= actions; ++number) {
        beginAction(number);
        monkey.act();
    }
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    fmt::print("{}: {} actions and {} ticks in {:.1f} s reached {}\n", run, actions, monkey.ticks(),
               time.count(), fmt::join(monkey.reached(), ", "));
}

} // namespace
} // namespace drovana

int main(int argc, char** argv) {
    using namespace drovana;
    Monkey::Options options;
    int actions = 10'000;
    std::string start;

    CLI::App app("Plays Drovana at random. A failure prints the options that repeat it.", "drovana-monkey");
    app.add_option("--seed", options.seed, "Seed of the monkey and the game (1)");
    app.add_option("--actions", actions, "How many to make (10000)");
    app.add_option("--start", start, "The data folder (each in turn, by the seed)")
        ->check(CLI::IsMember(kFolderNames));
    app.add_flag("--verbose", options.showsLog, "Log every action, and all that the game logs");
    CLI11_PARSE(app, argc, argv);

    if (start.empty()) start = kFolderNames[options.seed % kFolderNames.size()];
    options.folder =
        static_cast<MonkeyFolder::Kind>(std::ranges::find(kFolderNames, start) - kFolderNames.begin());
    if (options.showsLog) Log::setThreshold(Log::Level::Info);

    watchForDeath();
    try {
        play(options, actions);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        printEpitaph();
        return EXIT_FAILURE;
    }
}
