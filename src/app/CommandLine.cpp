#include "app/CommandLine.h"

#include <csignal>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/text/Format.h"
#include "platform/Log.h"
#include "platform/Product.h"
#include "platform/StandardFolder.h"
#include "platform/services/ConfigurationValues.h"

namespace drovana {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;
constexpr int kBadOption = 2;

ivec2 parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const ivec2 size{parseInt(text.substr(0, cross)).value_or(0),
                     cross == std::string_view::npos ? 0 : parseInt(text.substr(cross + 1)).value_or(0)};
    if (size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return size;
}

std::uint64_t parseSeed(std::string_view text) {
    const std::optional<std::uint64_t> seed = parseUnsigned(text);
    if (!seed) throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
    return *seed;
}

// An empty name would stand for the user's own folder.
std::string requireFolderName(const std::string& text) {
    return text.empty() ? "expected the name of a folder" : "";
}

// The whole file is read and checked here, so that a fault in it ends the program before anything has
// touched the data folder. A pipe or a device is refused without waiting on it.
ConfigurationValues readConfiguration(const std::string& file) {
    try {
        return ConfigurationValues::read(file);
    } catch (const SetupError& error) {
        throw CLI::ValidationError("--config", error.what());
    }
}

// Without --data-dir the saves go in the user's own folder, if the environment says where that is.
std::filesystem::path dataFolderToUse(std::filesystem::path given) {
    if (!given.empty()) return given;
    try {
        return standardFolder();
    } catch (const SetupError& error) {
        throw CLI::ValidationError(fmt::format("--data-dir is needed: {}", error.what()));
    }
}

void describeOptions(CLI::App& app, CommandLine::Program program, CommandLine& line) {
    app.set_version_flag("--version", Product::name() + " " + Product::version());
    auto* dataFolder = app.add_option("--data-dir", line.game.dataFolder, "Keep saves in this folder")
                           ->type_name("DIR")
                           ->check(requireFolderName);
    app.add_option_function<std::string>(
           "--config",
           [&line](const std::string& file) { line.game.configuration = readConfiguration(file); },
           "Read the configuration from this JSON file")
        ->type_name("FILE");
    app.add_option_function<std::string>(
           "--size", [&line](const std::string& text) { line.game.engine.screenSize = parseSize(text); },
           "Size in pixels (1280x720)")
        ->type_name("WxH");
    app.add_flag_callback(
        "--verbose", [] { Log::setThreshold(Log::Level::Info); }, "Log everything to stderr");

    if (program == CommandLine::Program::Driver) {
        dataFolder->required();
        app.add_option_function<std::string>(
               "--seed", [&line](const std::string& text) { line.game.engine.seed = parseSeed(text); },
               "Seed of the random numbers (1)")
            ->type_name("N");
    } else {
        app.add_flag("--fullscreen", line.fullscreen, "Fill the screen");
        line.game.engine.sound = true;
        line.game.engine.seed = std::random_device()();
    }
}

} // namespace

int CommandLine::run(Program program, int argc, const char* const* argv,
                     const std::function<void(const CommandLine&)>& body) {
    const bool isDriver = program == Program::Driver;
    CLI::App app(
        isDriver ? "Plays Drovana from commands on stdin, one a line." : "Five-a-side arcade basketball.",
        isDriver ? "drovana-drive" : "drovana");
    const auto fail = [&app](const std::exception& error, int exitCode) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return exitCode;
    };

    // Past a file-size limit a write fails as it does on a full disk, and the save is left as it was; the
    // signal would end the program halfway through it.
    std::signal(SIGXFSZ, SIG_IGN);

    CommandLine line;
    describeOptions(app, program, line);
    try {
        app.parse(argc, argv);
        line.game.dataFolder = dataFolderToUse(std::move(line.game.dataFolder));
        body(line);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return fail(error, kBadOption);
    } catch (const SetupError& error) {
        return fail(error, EXIT_FAILURE);
    }
}

} // namespace drovana
