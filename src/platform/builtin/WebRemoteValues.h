#pragma once

#include <optional>

#include "platform/builtin/Download.h"
#include "platform/services/CallbackQueue.h"
#include "platform/services/RemoteValues.h"

namespace drovana {

// The built-in remote values: one JSON object at the configured address.
class WebRemoteValues final : public RemoteValues {
public:
    // `patience` is how long a fetch holds up the game in the hope of a quick answer.
    WebRemoteValues(CallbackQueue& callbacks, std::chrono::milliseconds patience)
        : callbacks(callbacks), patience(patience) {}

    // Requests that overlap share one download.
    void fetch(std::function<void(const FetchResult&)> done) override;
    void activate(std::function<void()> done) override;
    const RemoteValueMap& activeValues() const override { return active; }

    // Answers the requests once their download has ended, or has outlasted its time-out.
    void poll();

private:
    FetchResult digest(const Download::Result& answer);

    CallbackQueue& callbacks;
    std::chrono::milliseconds patience;
    std::optional<Download> download;
    std::chrono::steady_clock::time_point giveUpAt;
    std::vector<std::function<void(const FetchResult&)>> waiting;
    RemoteValueMap fetched;
    RemoteValueMap active;
};

} // namespace drovana
