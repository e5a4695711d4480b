#pragma once

#include "engine/container/injected.h"
#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "presentation/dialog/dialog_data.h"

#include <map>
#include <optional>

namespace Velkaro::Core {

class DialogPopup;

/// The speech panel with its portraits. The game's root initialises, ticks and disposes it.
class IDialogService {
public:
    virtual ~IDialogService() = default;

    /// Also while it is coming or going.
    virtual bool IsVisible() const = 0;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    virtual void FinishCurrentDialog() = 0;

    virtual void Show(Action<> onComplete) = 0;
    virtual void Hide(Action<> onComplete) = 0;
    virtual void SetBoxData(const DialogBoxData& boxData) = 0;
    virtual void SetBoxOffset(Vec2 offset) = 0;
    virtual void SetColors(const std::string& colorCode) = 0;
    virtual void ShowExtraImage(const std::string& imageName) = 0;
    virtual void HideExtraImage() = 0;
    virtual void ShowArrow() = 0;
    virtual void HideArrow() = 0;

    /// `onLineDispatched` is called when the player dismisses the line.
    virtual void ShowMessage(const DialogMessageData& message, const std::optional<DialogTitleData>& title,
                             Action<> onLineDispatched) = 0;
    virtual void ShowMessage(const DialogMessageData& message, const std::optional<DialogTitleData>& title,
                             const DialogBoxData& boxData, Action<> onLineDispatched) = 0;

    /// What was last shown for a character that is on screen.
    virtual std::optional<DialogCharacterData> GetActiveCharacterData(const std::string& characterId) const = 0;
    /// Shows the panel first, if need be.
    virtual void ShowCharacter(const DialogCharacterData& data) = 0;
    virtual void HideCharacter(const std::string& characterId, eCharacterAlignment exitPoint) = 0;
};

/// Follows dialogs, where a scene binds one.
class IDialogEventsListener {
public:
    virtual ~IDialogEventsListener() = default;

    virtual void OnDialogFinished() = 0;
    virtual void OnDialogStepReached() = 0;
};

/// Drives the scene's `DialogPopup`. Without one it shows nothing and answers every callback at once.
class DialogService final : public Object, public IDialogService {
public:
    static void Describe(Type<DialogService>& type);

    bool IsVisible() const override;
    void Initialize() override;
    void Tick(float) override {}
    void Dispose() override;
    void FinishCurrentDialog() override;

    void Show(Action<> onComplete) override;
    void Hide(Action<> onComplete) override;
    void SetBoxData(const DialogBoxData& boxData) override;
    void SetBoxOffset(Vec2 offset) override;
    void SetColors(const std::string& colorCode) override;
    void ShowExtraImage(const std::string& imageName) override;
    void HideExtraImage() override;
    void ShowArrow() override {}
    void HideArrow() override {}

    void ShowMessage(const DialogMessageData& message, const std::optional<DialogTitleData>& title,
                     Action<> onLineDispatched) override;
    void ShowMessage(const DialogMessageData& message, const std::optional<DialogTitleData>& title,
                     const DialogBoxData& boxData, Action<> onLineDispatched) override;

    std::optional<DialogCharacterData> GetActiveCharacterData(const std::string& characterId) const override;
    void ShowCharacter(const DialogCharacterData& data) override;
    void HideCharacter(const std::string& characterId, eCharacterAlignment exitPoint) override;

private:
    void OnLineDismissed() { _onDialogLineDismissed(); }

    Injected<IDialogEventsListener> _listener;
    Ref<DialogPopup> _popup;
    Action<> _onDialogLineDismissed;
    std::map<std::string, DialogCharacterData> _activeCharacters;
    Injected<DialogPopup> _dialogPopup;
};

} // namespace Velkaro::Core
