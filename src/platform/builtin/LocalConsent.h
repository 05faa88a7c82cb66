#pragma once

#include "platform/builtin/ConsentView.h"
#include "platform/services/CallbackQueue.h"
#include "platform/services/ConsentService.h"

namespace drovana {

// The built-in consent service. It asks every player, wherever they are, and keeps the answer among the
// preferences.
class LocalConsent final : public ConsentService {
public:
    LocalConsent(CallbackQueue& callbacks, ConsentView& view) : callbacks(callbacks), view(view) {}

    void start(const std::vector<std::string>& testDeviceIds, std::function<void(Adapters)> done) override;
    void update(const Request& request, std::function<void(Error)> done) override;
    void loadForm(std::function<void(Error)> done) override;
    void showForm(std::function<void(Error)> dismissed) override;
    Status status() const override;
    void reset() override;

private:
    CallbackQueue& callbacks;
    ConsentView& view;
};

} // namespace drovana
