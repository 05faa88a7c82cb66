#include "platform/WallClock.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

namespace drovana {
namespace {

namespace chrono = std::chrono;

constexpr double kScriptedStart = 1'894'708'800; // noon on 15 January 2030, UTC
constexpr std::string_view kDigits = "0123456789";

std::tm localTime(Moment moment) {
    const auto seconds = static_cast<std::time_t>(std::floor(moment.seconds));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// In the pattern, '0' stands for any digit.
bool matches(std::string_view text, std::string_view pattern) {
    return std::ranges::equal(text, pattern, [](char c, char wanted) {
        return wanted == '0' ? kDigits.find(c) != std::string_view::npos : c == wanted;
    });
}

// The number whose digits begin at `position`.
unsigned numberAt(std::string_view text, std::size_t position) {
    unsigned number = 0;
    std::from_chars(text.data() + position, text.data() + text.size(), number);
    return number;
}

// "hh:mm" at the start of the text, in seconds.
std::optional<int> parseHoursAndMinutes(std::string_view text) {
    const unsigned hours = numberAt(text, 0);
    const unsigned minutes = numberAt(text, 3);
    if (hours > 23 || minutes > 59) return std::nullopt;
    return (hours * 60 + minutes) * 60;
}

// Seconds east of UTC.
std::optional<int> parseOffset(std::string_view text) {
    if (text == "Z") return 0;
    if (!matches(text, "+00:00") && !matches(text, "-00:00")) return std::nullopt;
    const std::optional<int> size = parseHoursAndMinutes(text.substr(1));
    return size && text.front() == '-' ? -*size : size;
}

} // namespace

Moment WallClock::now() {
    const WallClock& self = current();
    if (self.kind == Kind::Scripted) return {kScriptedStart + self.advanced};
    return {chrono::duration<double>(chrono::system_clock::now().time_since_epoch()).count() + self.advanced};
}

std::string WallClock::toText(Moment moment) {
    const std::tm local = localTime(moment);
    const long offset = std::abs(local.tm_gmtoff) / 60; // minutes
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                       local.tm_gmtoff < 0 ? '-' : '+', offset / 60, offset % 60);
}

std::string WallClock::toShortTimeText(Moment moment) {
    const std::tm local = localTime(moment);
    return fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
}

std::optional<Moment> WallClock::parse(std::string_view text) {
    constexpr std::string_view kPattern = "0000-00-00T00:00:00";
    if (!matches(text.substr(0, kPattern.size()), kPattern)) return std::nullopt;

    std::string_view zone = text.substr(kPattern.size());
    if (zone.starts_with('.')) zone.remove_prefix(std::min(zone.find_first_not_of(kDigits, 1), zone.size()));

    const chrono::year_month_day date{chrono::year(static_cast<int>(numberAt(text, 0))),
                                      chrono::month(numberAt(text, 5)), chrono::day(numberAt(text, 8))};
    const std::optional<int> timeOfDay = parseHoursAndMinutes(text.substr(11));
    const unsigned second = numberAt(text, 17);
    const std::optional<int> offset = parseOffset(zone);
    if (!date.ok() || !timeOfDay || second > 59 || !offset) return std::nullopt;

    const chrono::duration<double> midnight = chrono::sys_days(date).time_since_epoch();
    return Moment{midnight.count() + *timeOfDay + second - *offset};
}

} // namespace drovana
