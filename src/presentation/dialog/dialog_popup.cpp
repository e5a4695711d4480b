/*
 * Runs the dialog panel as a chain of transitions. Show, Hide and ShowMessage build their tweens
 * in _showSequence and keep _isChangingVisibility set until these end, while the typing of a line
 * runs apart, in the selected message widget. Initialize must come first, as it prepares the
 * boxes, picks the default one and subscribes to the background button. Portraits and extra
 * pictures are passed on to their own components.
 */
#include "presentation/dialog/dialog_popup.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "presentation/dialog/dialog_characters_content.h"
#include "presentation/dialog/dialog_extra_image_content.h"
#include "presentation/dialog/dialog_message_widget.h"
#include "presentation/ui/ui_animations.h"

namespace Velkaro::Core {

namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float LineFadeSeconds = 0.2f;

} // namespace

void DialogPopup::Describe(Type<DialogPopup>& type) {
    type.Field<&DialogPopup::_canvasGroup>("canvasGroup");
    type.Field<&DialogPopup::_lineContainer>("lineContainer");
    type.Field<&DialogPopup::_backgroundButton>("backgroundButton");
    type.Field<&DialogPopup::_messageWidgets>("messageWidgets");
    type.Field<&DialogPopup::_charactersContent>("charactersContent");
    type.Field<&DialogPopup::_extraImageContent>("extraImageContent");
    type.Field<&DialogPopup::_defaultBoxType>("defaultBoxType");
    type.Field<&DialogPopup::onLineDismissed>("onLineDismissed");
    type.Field<&DialogPopup::onClose>("onClose");
    type.Field<&DialogPopup::onLineFinishedDisplaying>("onLineFinishedDisplaying");
}

void DialogPopup::Initialize() {
    for (const Ref<DialogMessageWidget>& widget : _messageWidgets)
        widget->Initialize();
    SelectMessageWidget(_defaultBoxType);
    _charactersContent->Initialize();
    _extraImageContent->Initialize();
    _backgroundButton->onClick.AddOnce({this, &DialogPopup::OnBackgroundClicked});
    Owner().SetActive(false);
    _isVisible = _isChangingVisibility = _isHiding = false;
}

void DialogPopup::Dispose() {
    _showSequence.Kill();
    _backgroundButton->onClick.RemoveAllOf(*this);
    for (const Ref<DialogMessageWidget>& widget : _messageWidgets)
        widget->Dispose();
    _charactersContent->Dispose();
    _extraImageContent->Dispose();
    SingletonBehaviour::Dispose();
}

void DialogPopup::Show(Action<> onComplete) {
    // Settles the state before it is tested: completing a pending show makes _isVisible true
    // through EndShow, and completing a pending hide makes it false through EndHide. When the
    // popup is visible and not hiding, a line's transition is left to run and the action is called
    // at once.
    if (!_isVisible || _isHiding)
        _showSequence.Complete();
    if (_isVisible) {
        onComplete();
        return;
    }
    BeginTransition();
    _canvasGroup->SetAlpha(0);
    _showSequence.Append(UIAnimations::FadeIn(*_canvasGroup, FadeSeconds))
        .Append(_currentMessageWidget->Show())
        .OnComplete({this, &DialogPopup::EndShow})
        .OnComplete(std::move(onComplete));
}

void DialogPopup::EndShow() {
    _isVisible = true;
    _isChangingVisibility = false;
}

void DialogPopup::Hide(Action<> onFinished) {
    BeginTransition();
    // Set after BeginTransition, because completing an earlier hide runs EndHide, which clears the
    // flag.
    _isHiding = true;
    _showSequence.Append(_currentMessageWidget->Hide())
        .Join(Tweens::Fade(*_canvasGroup, 0, FadeSeconds))
        .OnComplete({this, &DialogPopup::EndHide})
        .OnComplete(std::move(onFinished));
}

void DialogPopup::EndHide() {
    _isVisible = _isChangingVisibility = _isHiding = false;
    // All boxes are reset, not just the current one, since the box type may have changed while the
    // popup was open.
    for (const Ref<DialogMessageWidget>& widget : _messageWidgets) {
        widget->ResetOriginalPosition();
        widget->HideInstantly();
    }
    _charactersContent->ClearAll();
    _extraImageContent->Initialize();
    Owner().SetActive(false);
    // Emitted last, so that listeners find the popup hidden and reset.
    onClose.Emit();
}

void DialogPopup::ShowMessage(const DialogMessageData& message, const std::optional<DialogTitleData>& title) {
    BeginTransition();
    SetColors(message.colorCode);
    // A container that is already invisible skips the fade-out, so no 0.2 seconds are spent on it.
    if (_lineContainer->Alpha() > 0)
        _showSequence.Append(UIAnimations::FadeOut(*_lineContainer, LineFadeSeconds));
    // The line is copied into the callback because the caller's references may be gone once the
    // fade-out ends. Typing starts along with the fade-in, and taps count again only after it.
    _showSequence.AppendCallback({this, [=, this] { StartLine(message, title); }})
        .Append(UIAnimations::FadeIn(*_lineContainer, LineFadeSeconds))
        .AppendCallback({this, [this] { _isChangingVisibility = false; }});
}

// The typing isn't part of _showSequence, so a tap can still complete it once the transition is
// over.
void DialogPopup::StartLine(const DialogMessageData& message, const std::optional<DialogTitleData>& title) {
    _currentMessageWidget->ShowLine(message, title, message.CharactersPerSecond())
        .OnComplete({this, [this] { onLineFinishedDisplaying.Emit(); }});
}

void DialogPopup::BeginTransition() {
    // Completing the old sequence can run EndShow or EndHide, which clear _isChangingVisibility,
    // so the flag is set only afterwards.
    _showSequence.Complete();
    _showSequence = Tweens::NewSequence().SetTarget(*this);
    _isChangingVisibility = true;
}

void DialogPopup::OnBackgroundClicked() {
    if (!_isChangingVisibility)
        _currentMessageWidget->Continue({this, [this] { onLineDismissed.Emit(); }});
}

void DialogPopup::ShowCharacter(const DialogCharacterData& data) {
    _charactersContent->Show(data);
}

void DialogPopup::HideCharacter(const std::string& characterId, eCharacterAlignment exitPoint) {
    _charactersContent->Hide(characterId, exitPoint);
}

void DialogPopup::ShowExtraImage(const std::string& imageName) {
    _extraImageContent->Show(imageName);
}

void DialogPopup::HideExtraImage() {
    _extraImageContent->Hide();
}

void DialogPopup::SetDialogBoxData(const DialogBoxData& data) {
    _backgroundButton->Owner().SetActive(data.boxType == 0);
    SelectMessageWidget(data.boxType);
}

void DialogPopup::SetDialogBoxOffset(Vec2 offset) {
    _currentMessageWidget->SetOffset(offset);
}

void DialogPopup::SetColors(const std::string& colorCode) {
    if (_currentMessageWidget)
        _currentMessageWidget->SetColors(colorCode);
}

void DialogPopup::SelectMessageWidget(int boxType) {
    if (_messageWidgets.empty()) {
        Log::Error("Error.No character message widgets defined. Assign a least one in DialogPopup.");
        return;
    }
    // Types out of range are clamped: with three boxes, 5 picks index 2 and -1 picks index 0.
    _currentMessageWidget = _messageWidgets[Clamp(boxType, 0, static_cast<int>(_messageWidgets.size()) - 1)];
    // The whole panel follows the selected box: one that isn't interactable takes no taps and
    // doesn't block what lies behind it.
    _canvasGroup->SetInteractable(_currentMessageWidget->IsInteractable());
    _canvasGroup->SetBlocksRaycasts(_currentMessageWidget->IsInteractable());
}

} // namespace Velkaro::Core
