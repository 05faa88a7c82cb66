#include "platform/builtin/LocalConsent.h"

#include "platform/Preferences.h"
#include "platform/services/Configuration.h"

namespace drovana {
namespace {

using Failure = Configuration::Failure;

constexpr const char* kAnswerKey = "ConsentAccepted";

ConsentService::Error simulated(Failure failure) {
    return Configuration::simulates(failure) ? ConsentService::Error("a simulated failure") : std::nullopt;
}

} // namespace

void LocalConsent::start(const std::vector<std::string>& /*testDeviceIds*/,
                         std::function<void(Adapters)> done) {
    Adapters adapters;
    if (!simulated(Failure::ConsentStart)) adapters.emplace().push_back({"HouseAds", "Ready"});
    callbacks.post(std::move(done), adapters);
}

void LocalConsent::update(const Request& /*request*/, std::function<void(Error)> done) {
    callbacks.post(std::move(done), simulated(Failure::ConsentUpdate));
}

void LocalConsent::loadForm(std::function<void(Error)> done) {
    callbacks.post(std::move(done), simulated(Failure::ConsentLoad));
}

void LocalConsent::showForm(std::function<void(Error)> dismissed) {
    if (const Error error = simulated(Failure::ConsentShow)) {
        callbacks.post(std::move(dismissed), error);
        return;
    }
    view.showForm([this, dismissed = std::move(dismissed)](bool accepted) {
        Preferences::saveInt(kAnswerKey, accepted ? 1 : 0);
        callbacks.post(dismissed, Error());
    });
}

ConsentService::Status LocalConsent::status() const {
    if (!Preferences::has(kAnswerKey)) return Status::Required;
    return Preferences::isSet(kAnswerKey) ? Status::Accepted : Status::Refused;
}

void LocalConsent::reset() {
    Preferences::erase(kAnswerKey);
    Preferences::save();
}

} // namespace drovana
