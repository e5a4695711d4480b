#pragma once

#include "engine/scene/component.h"

namespace Velkaro::Core {

class IDialogService;

/// Operations for the buttons of a scene that tries the dialog box out.
class DialogShortcuts final : public Component {
public:
    static void Describe(Type<DialogShortcuts>& type);

    void ShowDialog();
    void HideDialog();
    void ShowDemoCharacter();
    void ShowDemoText();

private:
    std::string _characterId;
    std::string _expression = "happy";
    Injected<IDialogService> _dialogService;
};

} // namespace Velkaro::Core
