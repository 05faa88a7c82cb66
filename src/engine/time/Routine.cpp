/*
 * Resumes the innermost awaited routine first; when that one ends, its awaiter goes on within the
 * same call, without losing a tick.
 */
#include "engine/time/Routine.h"

namespace drovana {

std::optional<Wait> Routine::resume() {
    promise_type& state = handle.promise();
    while (true) {
        if (state.inner.handle) {
            if (const auto wait = state.inner.resume()) return wait;
            state.inner = Routine();
        }
        handle.resume();
        if (handle.done()) return std::nullopt;
        if (!state.inner.handle) return state.wait;
    }
}

} // namespace drovana
