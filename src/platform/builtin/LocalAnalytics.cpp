#include "platform/builtin/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/WallClock.h"

namespace drovana {

LocalAnalytics::LocalAnalytics(CallbackQueue& callbacks)
    : callbacks(callbacks),
      events(DataFolder::path("analytics.jsonl")),
      crashes(DataFolder::path("crashes.jsonl")) {}

void LocalAnalytics::checkDependencies(std::function<void(bool available)> done) {
    callbacks.post(std::move(done), events.isWritable());
}

void LocalAnalytics::startGamingServices(std::string environment, std::function<void(bool started)> done) {
    customEnvironment = std::move(environment);
    checkDependencies(std::move(done));
}

void LocalAnalytics::collectCrashReports() {
    if (!crashReporter) crashReporter.emplace(crashes);
}

void LocalAnalytics::record(Service service, std::string_view name, const Parameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json line = {{"time", WallClock::toText(WallClock::now())},
                 {"service", service == Service::Client ? "client" : "custom"},
                 {"event", name},
                 {"parameters", Json::object()}};
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    }
    if (service == Service::Custom && !customEnvironment.empty()) line["environment"] = customEnvironment;
    events.append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace drovana
