#pragma once

#include <functional>
#include <vector>

namespace drovana {

// Puts static variables back to their initial values whenever a run of the game ends, so that a second run
// in one process (a test's restart) begins as the first did. Every mutable static that is not a Ref or an
// Event is listed in one, declared after it:
//
//     static inline int menuLoad = 0;
//     static inline const PerRun perRun{menuLoad};
class PerRun {
public:
    template <class... Variables>
    explicit PerRun(Variables&... variables) {
        (resets().emplace_back([&variables, initial = variables] { variables = initial; }), ...);
    }

    static void resetAll() {
        for (const auto& reset : resets()) reset();
    }

private:
    static std::vector<std::function<void()>>& resets() {
        static std::vector<std::function<void()>> all;
        return all;
    }
};

} // namespace drovana
