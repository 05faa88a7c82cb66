/*
 * Formats each log line once, passes it to the listeners and then prints it to stderr if its level
 * and the listeners allow. Escaping is a separate step, which callers apply to outside text before
 * they log it.
 */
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

constexpr unsigned char kDelete = 0x7f;
constexpr unsigned char kC1Lead = 0xc2; // U+0080 to U+009F are this byte, then the code point's own

// Tells whether a two-byte UTF-8 control character starts at `i`. A lead byte at the very end of
// the text has no partner and does not count.
bool isC1(std::string_view text, std::size_t i) {
    constexpr unsigned char kFirst = 0x80;
    constexpr unsigned char kLast = 0x9f;
    if (static_cast<unsigned char>(text[i]) != kC1Lead || i + 1 >= text.size()) return false;
    const auto next = static_cast<unsigned char>(text[i + 1]);
    return next >= kFirst && next <= kLast;
}

std::string named(char control) {
    switch (control) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return fmt::format("\\x{:02x}", static_cast<unsigned char>(control));
    }
}

} // namespace

std::string Log::escaped(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Compared as unsigned: where char is signed, bytes from 0x80 up would be negative and all
        // pass for control characters.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < ' ' || byte == kDelete) {
            shown += named(text[i]);
        } else if (isC1(text, i)) {
            shown += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));
        } else {
            shown += text[i];
        }
    }
    return shown;
}

void Log::write(Level level, fmt::string_view format, fmt::format_args args) {
    // Saves the formatting when nobody would see the line.
    if (level < threshold && !LogListener::anyExists()) return;
    const std::string line = fmt::vformat(format, args);
    // Listeners come before the second threshold test, so they hear hidden lines too.
    LogListener::tellAll(line);
    if (level < threshold || LogListener::anyMutes()) return;

    // Made when the first line is printed, then kept for the rest of the run.
    static spdlog::logger logger = makeLogger();
    switch (level) {
        case Level::Info: logger.info(line); break;
        case Level::Warning: logger.warn(line); break;
        case Level::Error: logger.error(line); break;
    }
}

} // namespace drovana
