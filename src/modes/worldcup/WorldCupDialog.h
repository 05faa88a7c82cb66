#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace drovana {

class Label;

// What the three dialogs of the world cup share: a text that pops in, OK, and a close button that saves.
class WorldCupDialog : public Component {
public:
    Ref<Label> descriptionLabel;
    Ref<Node> alertBoxBody;

    virtual void okButtonClicked() = 0;
    virtual void closeButtonClicked();

    void destory() { node().root().destroy(); }

protected:
    void present(std::string text);
};

} // namespace drovana
