#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Current.h"

namespace drovana {

// The mobile-ads service's start, and its form that asks for the player's consent. Every request is
// answered once, on a later tick.
class ConsentService : public Current<ConsentService> {
public:
    enum class Status { Required, Accepted, Refused };
    enum class DebugGeography { Disabled, Regulated, Unregulated };

    struct Adapter {
        std::string name;
        std::string state;
    };

    struct Request {
        DebugGeography debugGeography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceIds;
        bool underAgeOfConsent = false;
    };

    using Adapters = std::optional<std::vector<Adapter>>; // nothing when the start failed
    using Error = std::optional<std::string>;

    virtual ~ConsentService() = default;

    virtual void start(const std::vector<std::string>& testDeviceIds, std::function<void(Adapters)> done) = 0;
    virtual void update(const Request& request, std::function<void(Error)> done) = 0;
    virtual void loadForm(std::function<void(Error)> done) = 0;
    virtual void showForm(std::function<void(Error)> dismissed) = 0;

    // The stored answer, from this start or an earlier one.
    virtual Status status() const = 0;
    virtual void reset() = 0;
};

} // namespace drovana
