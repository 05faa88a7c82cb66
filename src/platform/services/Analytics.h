#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Current.h"

namespace drovana {

// The two analytics services, the client and the one for custom events, and crash reporting. Sending
// never throws, and does nothing when no provider is running.
class Analytics : public Current<Analytics> {
public:
    enum class Service { Client, Custom };

    struct Parameter {
        std::string name;
        std::variant<int, double, std::string> value;
    };
    using Parameters = std::vector<Parameter>;

    virtual ~Analytics() = default;

    static void customEvent(std::string_view name, const Parameters& parameters);
    static void clientEvent(std::string_view name, const Parameters& parameters = {});

    // Both answer on a later tick.
    virtual void checkDependencies(std::function<void(bool available)> done) = 0;
    virtual void startGamingServices(std::string environment, std::function<void(bool started)> done) = 0;

    virtual void collectCrashReports() = 0;

private:
    static void send(Service service, std::string_view name, const Parameters& parameters);

    virtual void record(Service service, std::string_view name, const Parameters& parameters) = 0;
};

} // namespace drovana
