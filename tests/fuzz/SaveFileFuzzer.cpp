/*
 * Runs the save file check on each input from libFuzzer and aborts on failure, which libFuzzer
 * reports as a crash.
 */
#include <cstdint>
#include <cstdlib>

#include "SaveFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!drovana::isHandledSoundly({reinterpret_cast<const char*>(data), size})) std::abort();
    return 0;
}
