#pragma once

#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace drovana {

// Reads one http, https or file address on a thread of its own; a file must be a regular one. Destroying it
// abandons the transfer at once: one that is stuck is left to end by itself.
class Download {
public:
    static constexpr std::size_t kSizeLimit = 256 * 1024; // bytes

    struct Result {
        std::string body;
        std::string error; // empty on success
        long httpStatus = 0;
        long retryAfter = 0; // seconds, when the server names them
    };

    Download(const std::string& address, std::chrono::milliseconds timeout);
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    ~Download();

    bool endsWithin(std::chrono::milliseconds patience) const;

    // Once, after the end.
    Result take() { return result.get(); }

private:
    std::future<Result> result;
    std::jthread worker;
};

} // namespace drovana
