#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/LogListener.h"

namespace drovana {
namespace {

spdlog::logger makeLogger() {
    spdlog::logger logger("drovana", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%H:%M:%S.%e %^%l%$: %v");
    return logger;
}

} // namespace

void Log::write(Level level, fmt::string_view format, fmt::format_args args) {
    if (level < threshold && !LogListener::anyExists()) return;
    const std::string line = fmt::vformat(format, args);
    LogListener::tellAll(line);
    if (level < threshold || LogListener::anyMutes()) return;

    static spdlog::logger logger = makeLogger();
    switch (level) {
        case Level::Info: logger.info(line); break;
        case Level::Warning: logger.warn(line); break;
        case Level::Error: logger.error(line); break;
    }
}

} // namespace drovana
