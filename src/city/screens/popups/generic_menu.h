#pragma once

#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/menus/menu.h"

namespace Velkaro::Kelm {

class UISystem;

/// A title and a message, left only through accept or cancel. The chosen action runs once the menu has hidden.
class GenericMenu : public Prototype::Menu {
public:
    static void Describe(Type<GenericMenu>& type);

    /// The cancel button shows only with `onCancel`.
    void SetData(std::string_view description, std::string_view title, Action<> onAccept, Action<> onCancel = {});
    void OnCloseButtonClicked() override {}

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    void OnAcceptClicked();
    void OnCancelClicked();

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Prototype::BasicButton> _acceptButton;
    Ref<Prototype::BasicButton> _cancelButton;
    Action<> _onAccept;
    Action<> _onCancel;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
