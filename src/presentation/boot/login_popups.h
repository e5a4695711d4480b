#pragma once

#include "engine/ui/fwd.h"
#include "presentation/ui/menu.h"

namespace Velkaro::Core {

class ButtonBase;
class GameSettings;

/// Says that the log-in failed, and with which code.
class LoginErrorPopup final : public PopupMenu {
public:
    static void Describe(Type<LoginErrorPopup>& type);

    void SetData(int errorCode);

private:
    Ref<Label> _errorCodeLabel;
    Ref<Label> _errorMessageLabel;
};

/// Says that the server wants a newer app, and leads to the store.
class NewVersionPopup final : public PopupMenu {
public:
    static void Describe(Type<NewVersionPopup>& type);

    void OnDownloadButtonClicked();

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

    Ref<ButtonBase> _downloadButton;
    Injected<GameSettings> _gameSettings;
};

} // namespace Velkaro::Core
