#pragma once

#include <functional>
#include <string>

#include "platform/Current.h"
#include "platform/services/RemoteValue.h"

namespace drovana {

// The remote-configuration client. Its callbacks arrive on the main thread, on a later tick.
class RemoteValues : public Current<RemoteValues> {
public:
    struct FetchResult {
        enum class Request { Completed, Faulted, Cancelled };
        enum class Status { Success, Error, Throttled, Pending };

        Request request = Request::Faulted;
        Status status = Status::Error;
        std::string fetchTime;
        std::string throttledUntil;
    };

    virtual ~RemoteValues() = default;

    // Always asks the server: nothing is cached.
    virtual void fetch(std::function<void(const FetchResult&)> done) = 0;

    // Makes the values of the last successful fetch the active ones.
    virtual void activate(std::function<void()> done) = 0;

    virtual const RemoteValueMap& activeValues() const = 0;
};

} // namespace drovana
