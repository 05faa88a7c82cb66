#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

namespace drovana {

class Label;

// The yes-or-no alert that all screens share. Whoever opens it sets its statics first, as ask() does.
class AlertDialogManager final : public Component {
public:
    using OnClickEvent = Event<>;

    static inline std::string descriptionText;
    static inline bool enableCloseButton = false;

    // Raised by OK. A subscriber stays until it is destroyed or unsubscribes, or an alert is closed.
    static inline OnClickEvent AlertDialogConfirmButtonClicked;

    // Emptied by OK, and never raised.
    static inline OnClickEvent AlertDialogCancelButtonClicked;

    Ref<Label> descriptionLabel;
    Ref<Node> closeButton;
    Ref<Node> alertBoxBody;

    // Opens the alert. `confirm` is a method of the listener or a function without arguments.
    template <class Listener, class Callback>
    static void ask(std::string question, Listener& listener, Callback confirm, bool closable = true) {
        AlertDialogConfirmButtonClicked.subscribe(listener, std::move(confirm));
        open(std::move(question), closable);
    }

    // The same without a new subscriber.
    static void open(std::string text, bool closable);

    void okButtonClicked();
    void closeButtonClicked();

    // Closes, and goes back to the previous menu state.
    void destory();

private:
    static inline const PerRun perRun{descriptionText, enableCloseButton};

    void onCreate() override;
};

} // namespace drovana
