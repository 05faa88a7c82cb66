#pragma once

#include <utility>

#include "platform/Current.h"
#include "platform/services/ConfigurationValues.h"

namespace drovana {

// The operator's settings for this run, which the services look up.
class Configuration : public Current<Configuration>, public ConfigurationValues {
public:
    explicit Configuration(ConfigurationValues values) : ConfigurationValues(std::move(values)) {}

    static bool debugKeysOn() { return exists() && current().debugKeys; }
    static bool simulates(Failure failure) { return current().simulatedFailures.contains(failure); }
};

} // namespace drovana
