#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace drovana {

// Hears every line of the log, hidden ones included, for as long as it lives. Main thread only.
class LogListener {
public:
    // A muted log writes nothing to stderr.
    enum class Output { Kept, Muted };

    explicit LogListener(std::function<void(const std::string&)> hear, Output output = Output::Kept)
        : hear(std::move(hear)), output(output) {
        all.push_back(this);
    }
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener() { std::erase(all, this); }

    static bool anyExists() { return !all.empty(); }

    static bool anyMutes() {
        return std::ranges::any_of(all, [](const LogListener* one) { return one->output == Output::Muted; });
    }

    static void tellAll(const std::string& line) {
        for (const LogListener* listener : all) listener->hear(line);
    }

private:
    static inline std::vector<const LogListener*> all;

    std::function<void(const std::string&)> hear;
    Output output;
};

} // namespace drovana
