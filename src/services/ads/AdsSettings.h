#pragma once

#include "engine/scene/Component.h"
#include "platform/services/DeviceSettings.h"

namespace drovana {

// Holds the device rules and ad switch sets that the game is built with.
class AdsSettings : public Component {
public:
    DeviceSettings deviceSettings;
    LowEndDevices lowEndDevices;

    // Logs and returns the document for the remote value "Device_Settings".
    static std::string SaveJson(const DeviceSettings& settings,
                                DeviceSettings::Form form = DeviceSettings::Form::Document);
};

} // namespace drovana
