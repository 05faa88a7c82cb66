/*
 * Runs one fetch of the remote values from request to end. A successful answer is activated first,
 * then `process` gets the active values, and `ended` follows even when `process` throws a standard
 * exception. After a failed fetch `process` is not called, so the caller's own values stay in use.
 */
#include "services/analytics/RemoteFetch.h"

#include "platform/Log.h"
#include "platform/services/RemoteValues.h"
#include "services/ads/AdConstants.h"

namespace drovana {
namespace {

using Result = RemoteValues::FetchResult;

const char* describe(Result::Request request) {
    if (request == Result::Request::Cancelled) return "Fetch canceled.";
    return request == Result::Request::Faulted ? "Fetch encountered an error."
                                               : "Fetch completed successfully!";
}

void logLocalValuesStay(std::string_view reason) {
    Log::info("{}",
              AdConstants::Colorize(fmt::format("The local values stay active: {}", reason), "red", true));
}

void useActiveValues(const RemoteFetch& fetch, const std::string& fetchTime) {
    if (!fetch.owner) return;
    Log::info("Remote data loaded and ready (last fetch time {}).", fetchTime);
    try {
        fetch.process(RemoteValues::current().activeValues());
    } catch (const std::exception& error) {
        const std::string reason = Log::escaped(error.what());
        Log::warning("{}", reason);
        logLocalValuesStay(reason);
    }
    if (fetch.ended) fetch.ended();
}

void FetchComplete(const RemoteFetch& fetch, const Result& result) {
    if (!fetch.owner) return;
    Log::info("{}", describe(result.request));
    if (result.status == Result::Status::Pending) {
        Log::info("Latest Fetch call still pending.");
    } else if (result.status == Result::Status::Success) {
        // The captured copies of the fetch and its time are there for when activation calls back,
        // which may be after this function has returned.
        RemoteValues::current().activate([fetch, time = result.fetchTime] { useActiveValues(fetch, time); });
    } else {
        logLocalValuesStay("the fetch failed");
        if (fetch.ended) fetch.ended();
        const bool throttled = result.status == Result::Status::Throttled;
        Log::info("{}", throttled ? "Fetch throttled until " + result.throttledUntil
                                  : "Fetch failed for unknown reason");
    }
}

} // namespace

// Catches std::invalid_argument alone. Another exception passes through to useActiveValues, which
// gives up the rest of the values.
void readOrSkip(const std::string& key, const RemoteValue& value,
                const std::function<void(const RemoteValue&)>& read) {
    try {
        read(value);
    } catch (const std::invalid_argument& error) {
        Log::warning("The remote value {} is skipped: {}", Log::escaped(key), Log::escaped(error.what()));
    }
}

void RemoteFetch::start() const {
    try {
        // The callback owns a copy of this object, since callers start a fetch from a temporary or
        // a local that is gone when the answer comes.
        RemoteValues::current().fetch(
            [fetch = *this](const Result& result) { FetchComplete(fetch, result); });
    } catch (const std::exception& error) {
        Log::error("{}", Log::escaped(error.what()));
        if (ended) ended();
    }
}

} // namespace drovana
