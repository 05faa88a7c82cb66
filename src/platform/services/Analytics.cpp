/*
 * Both public calls tag an event with its service and share one send, which hands it to the
 * current provider's record.
 */
#include "platform/services/Analytics.h"

#include "platform/Log.h"

namespace drovana {

void Analytics::customEvent(std::string_view name, const Parameters& parameters) {
    send(Service::Custom, name, parameters);
}

void Analytics::clientEvent(std::string_view name, const Parameters& parameters) {
    send(Service::Client, name, parameters);
}

void Analytics::send(Service service, std::string_view name, const Parameters& parameters) {
    if (!exists()) return;
    try {
        current().record(service, name, parameters);
    } catch (const std::exception& error) {
        // A failed event is lost: it is logged, not retried.
        Log::error("The event \"{}\" was not sent: {}", name, error.what());
    }
}

} // namespace drovana
