#pragma once

#include <string>

#include "platform/Current.h"

namespace drovana {

// The machine that the game runs on.
class Device : public Current<Device> {
public:
    struct Facts {
        std::string operatingSystem;
        std::string model;
        int systemMemory = 0;   // MB
        int graphicsMemory = 0; // MB
        float batteryLevel = 1; // from 0 to 1; full where there is no battery
    };

    virtual ~Device() = default;

    virtual Facts facts() const = 0;

    // By carrier data or by a local network.
    virtual bool isOnline() const = 0;

    virtual void keepScreenAwake() = 0;
};

} // namespace drovana
