/*
 * Logs the fault, then aborts without unwinding, so destructors do not run.
 */
#include "platform/Fatal.h"

#include <cstdlib>

#include "platform/Log.h"

namespace drovana {

void fatal(const char* fault) {
    Log::error("Fatal: {}", fault);
    std::abort();
}

} // namespace drovana
