/*
 * Reads tracks of timed keys and gives the value of every track at a chosen moment, as text with
 * four decimals. Keys must be written in order of time, since the length is taken from the last
 * one and the lookup is a binary search.
 */
#include "video/Timeline.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/core.h>

namespace drovana::bake {
namespace {

double eased(const std::string& ease, double progress) {
    if (ease.empty()) return progress;
    if (ease == "in") return progress * progress;
    if (ease == "out") return progress * (2 - progress);
    throw std::runtime_error("there is no ease " + ease);
}

} // namespace

Timeline::Timeline(std::string_view text) {
    for (const std::string& line : contentLines(text)) {
        const std::vector<std::string> cells = split(line, '|');
        // A name without keys creates no track, so every track has a key for length and valueAt to
        // use.
        for (std::size_t i = 1; i < cells.size(); ++i) {
            Key& key = tracks[cells.front()].emplace_back();
            std::istringstream words(cells[i]);
            if (!(words >> key.time >> key.value))
                throw std::runtime_error("a key needs a time and a value: " + line);
            words >> key.ease;
        }
    }
}

double Timeline::length() const {
    double last = 0;
    for (const auto& [name, keys] : tracks) last = std::max(last, keys.back().time);
    return last;
}

Row Timeline::valuesAt(double seconds) const {
    Row values;
    for (const auto& [name, keys] : tracks) values[name] = fmt::format("{:.4f}", valueAt(keys, seconds));
    return values;
}

double Timeline::valueAt(const std::vector<Key>& keys, double seconds) {
    // Finds the first key after this moment; before the first key and after the last, the value is
    // held. Halfway from 10 to 20 with the ease "in", progress 0.5 becomes 0.25 and the value
    // 12.5.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value,
                     eased(next->ease, (seconds - last.time) / (next->time - last.time)));
}

} // namespace drovana::bake
