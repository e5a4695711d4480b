#pragma once

#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "presentation/dialog/dialog_data.h"

namespace Velkaro::Core {

class DialogMessageWidget;
class DialogPopupCharactersContent;
class DialogPopupExtraImageContent;

/// The speech panel: portraits, a message box and an extra picture over a button that covers the screen. A tap
/// completes the line that is being typed, or dismisses the one that is complete.
class DialogPopup final : public SingletonBehaviour<DialogPopup> {
public:
    static void Describe(Type<DialogPopup>& type);

    /// Leaves it hidden.
    void Initialize() override;
    void Dispose() override;

    bool IsVisible() const { return _isVisible; }
    /// Also while one line gives way to the next. Taps are ignored meanwhile.
    bool IsChangingVisibility() const { return _isChangingVisibility; }

    // Each of these three first completes the transition that is under way.
    void Show(Action<> onComplete);
    void Hide(Action<> onFinished);
    void ShowMessage(const DialogMessageData& message, const std::optional<DialogTitleData>& title);

    void ShowCharacter(const DialogCharacterData& data);
    void HideCharacter(const std::string& characterId, eCharacterAlignment exitPoint);
    void ShowExtraImage(const std::string& imageName);
    void HideExtraImage();

    /// Only box 0 has the background button.
    void SetDialogBoxData(const DialogBoxData& data);
    void SetDialogBoxOffset(Vec2 offset);
    void SetColors(const std::string& colorCode);

    SceneEvent<> onLineDismissed;
    SceneEvent<> onClose;
    SceneEvent<> onLineFinishedDisplaying;

private:
    void SelectMessageWidget(int boxType);
    void BeginTransition();
    void EndShow();
    void EndHide();
    void StartLine(const DialogMessageData& message, const std::optional<DialogTitleData>& title);
    void OnBackgroundClicked();

    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasGroup> _lineContainer;
    Ref<Button> _backgroundButton;
    /// By box type.
    std::vector<Ref<DialogMessageWidget>> _messageWidgets;
    Ref<DialogPopupCharactersContent> _charactersContent;
    Ref<DialogPopupExtraImageContent> _extraImageContent;
    int _defaultBoxType = 0;

    Ref<DialogMessageWidget> _currentMessageWidget;
    Sequence _showSequence;
    bool _isVisible = false;
    bool _isChangingVisibility = false;
    bool _isHiding = false;
};

} // namespace Velkaro::Core
