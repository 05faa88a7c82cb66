#pragma once

#include "platform/services/Device.h"

namespace drovana {

// The operating system's answers about this machine.
class SystemDevice final : public Device {
public:
    Facts facts() const override;
    bool isOnline() const override;
    void keepScreenAwake() override;
};

} // namespace drovana
