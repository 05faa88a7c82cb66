#pragma once

#include "platform/builtin/ConsentView.h"

namespace drovana {

// Opens the consent form for the built-in consent service.
class ConsentScreen final : public ConsentView {
public:
    void showForm(std::function<void(bool accepted)> answer) override;
};

} // namespace drovana
