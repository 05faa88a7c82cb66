#include "platform/builtin/WebRemoteValues.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/WallClock.h"
#include "platform/services/Configuration.h"

namespace drovana {
namespace {

using Json = nlohmann::json;

constexpr long kTooManyRequests = 429;
constexpr long kLongestThrottle = 24L * 60 * 60; // seconds
constexpr int kDeepestNesting = 32;

// The transfer watches its own time-out, but a file read can stall past it.
constexpr const char* kNoAnswer = "there was no answer within the time-out";

// Whatever is not a string is kept as its JSON text.
std::optional<RemoteValueMap> readValues(const std::string& body) {
    int deepest = 0;
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        deepest = std::max(deepest, depth);
        return depth <= kDeepestNesting;
    };
    const Json document = Json::parse(body, limitDepth, false);
    if (!document.is_object() || deepest > kDeepestNesting) return std::nullopt;

    RemoteValueMap values;
    for (const auto& [key, value] : document.items()) {
        values[key].text = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

} // namespace

void WebRemoteValues::fetch(std::function<void(const FetchResult&)> done) {
    const Configuration& settings = Configuration::current();
    if (settings.remoteValuesAddress.empty()) {
        callbacks.post(std::move(done), FetchResult{});
        return;
    }
    waiting.push_back(std::move(done));
    if (download) return;
    const std::chrono::milliseconds timeout(settings.remoteValuesTimeout);
    download.emplace(settings.remoteValuesAddress, timeout);
    giveUpAt = std::chrono::steady_clock::now() + timeout;
    download->endsWithin(patience);
}

void WebRemoteValues::activate(std::function<void()> done) {
    callbacks.post([this, done = std::move(done)] {
        active = fetched;
        done();
    });
}

void WebRemoteValues::poll() {
    if (!download) return;
    const bool hasEnded = download->endsWithin({});
    if (!hasEnded && std::chrono::steady_clock::now() < giveUpAt) return;
    const FetchResult result = digest(hasEnded ? download->take() : Download::Result{.error = kNoAnswer});
    download.reset();
    for (auto& done : std::exchange(waiting, {})) callbacks.post(std::move(done), result);
}

RemoteValues::FetchResult WebRemoteValues::digest(const Download::Result& answer) {
    if (answer.httpStatus == kTooManyRequests) {
        const auto wait = static_cast<double>(std::clamp(answer.retryAfter, 0L, kLongestThrottle));
        return {.status = FetchResult::Status::Throttled,
                .throttledUntil = WallClock::toText({WallClock::now().seconds + wait})};
    }
    std::optional<RemoteValueMap> values = answer.error.empty() ? readValues(answer.body) : std::nullopt;
    if (!values) {
        Log::warning("The remote values were not fetched: {}",
                     answer.error.empty() ? "the answer is not a JSON object" : Log::escaped(answer.error));
        return {};
    }
    fetched = std::move(*values);
    return {.request = FetchResult::Request::Completed,
            .status = FetchResult::Status::Success,
            .fetchTime = WallClock::toText(WallClock::now())};
}

} // namespace drovana
