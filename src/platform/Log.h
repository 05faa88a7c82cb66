#pragma once

#include <string_view>

#include <fmt/core.h>

namespace drovana {

// The log on stderr. Running commentary is `info`, which is hidden unless asked for.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void setThreshold(Level level) { threshold = level; }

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
