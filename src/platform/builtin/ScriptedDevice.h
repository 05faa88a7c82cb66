#pragma once

#include "platform/services/Device.h"

namespace drovana {

// A machine that is the same wherever a script runs.
class ScriptedDevice final : public Device {
public:
    Facts facts() const override { return fixedFacts; }
    bool isOnline() const override { return online; }
    void keepScreenAwake() override {}

    Facts fixedFacts{
        .operatingSystem = "Scripted", .model = "Scripted", .systemMemory = 8192, .graphicsMemory = 2048};
    bool online = true;
};

} // namespace drovana
