#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Current.h"

namespace drovana {

// A point in time, the same in every time zone.
struct Moment {
    double seconds = 0; // since 1970 began, UTC

    Moment plusHours(double hours) const { return {seconds + hours * 3600}; }
    double secondsUntil(Moment later) const { return later.seconds - seconds; }

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the comparison that it defaults
    auto operator<=>(const Moment&) const = default;
};

// The date and the time of day.
class WallClock : public Current<WallClock> {
public:
    // A scripted clock starts at a fixed moment and moves only when it is advanced.
    enum class Kind { Real, Scripted };

    explicit WallClock(Kind kind) : kind(kind) {}

    static Moment now();
    static void advance(double seconds) { current().advanced += seconds; }

    // Local time as ISO 8601 with its offset, to the second: "2030-01-15T13:00:00+01:00".
    static std::string toText(Moment moment);

    // Local hours and minutes: "13:00".
    static std::string toShortTimeText(Moment moment);

    // ISO 8601 with any offset or "Z", and optionally a fraction of a second. Nothing for any other text.
    static std::optional<Moment> parse(std::string_view text);

    // A scripted clock moves on by the length of the tick.
    void tick(double seconds) {
        if (kind == Kind::Scripted) advanced += seconds;
    }

private:
    Kind kind;
    double advanced = 0; // seconds
};

} // namespace drovana
