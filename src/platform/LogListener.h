#pragma once

#include <functional>
#include <string>
#include <vector>

namespace drovana {

// Hears every line of the log, hidden ones included, for as long as it lives. Main thread only.
class LogListener {
public:
    explicit LogListener(std::function<void(const std::string&)> hear) : hear(std::move(hear)) {
        all.push_back(this);
    }
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener() { std::erase(all, this); }

    static bool anyExists() { return !all.empty(); }

    static void tellAll(const std::string& line) {
        for (const LogListener* listener : all) listener->hear(line);
    }

private:
    static inline std::vector<const LogListener*> all;

    std::function<void(const std::string&)> hear;
};

} // namespace drovana
