#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace drovana {

// The log on stderr. Running commentary is `info`, which is hidden unless asked for.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void setThreshold(Level level) { threshold = level; }

    // Text from outside the game, such as a fetched value, shown with its control characters escaped ("\n",
    // "\x1b", "\u0085"), so that it stays on its line and cannot steer the terminal.
    static std::string escaped(std::string_view text);

    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Error, format, fmt::make_format_args(args...));
    }

private:
    static void write(Level level, fmt::string_view format, fmt::format_args args);

    static inline Level threshold = Level::Warning;
};

} // namespace drovana
