#pragma once

#include <optional>

#include "platform/builtin/CrashReporter.h"
#include "platform/builtin/JsonLines.h"
#include "platform/services/Analytics.h"
#include "platform/services/CallbackQueue.h"

namespace drovana {

// The built-in analytics: events and crash reports become lines of JSON in the data folder, and nothing
// leaves the machine.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(CallbackQueue& callbacks);

    void checkDependencies(std::function<void(bool available)> done) override;
    void startGamingServices(std::string environment, std::function<void(bool started)> done) override;
    void collectCrashReports() override;

private:
    void record(Service service, std::string_view name, const Parameters& parameters) override;

    CallbackQueue& callbacks;
    JsonLines events;
    JsonLines crashes;
    std::string customEnvironment;
    std::optional<CrashReporter> crashReporter;
};

} // namespace drovana
