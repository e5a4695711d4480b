/*
 * Stands between callers and the dialog popup, and also works without one: requests to display
 * something are then dropped, and completion actions run at once so that nobody is left waiting.
 * Initialize takes the injected popup, prepares it and subscribes to its dismissed lines; Dispose
 * undoes this. Beside the popup, the service keeps the data of the active characters by id.
 */
#include "presentation/dialog/dialog_service.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/type.h"
#include "presentation/dialog/dialog_popup.h"

namespace Velkaro::Core {

void DialogService::Describe(Type<DialogService>& type) {
    type.InjectOptional<&DialogService::_listener>();
    type.Inject<&DialogService::_dialogPopup>();
}

bool DialogService::IsVisible() const {
    // A popup that is fading in or out, or changing lines, counts as visible too.
    return _popup && (_popup->IsVisible() || _popup->IsChangingVisibility());
}

void DialogService::Initialize() {
    _activeCharacters.clear();
    _popup = _dialogPopup.Get();
    if (!_popup) {
        Log::Error("No dialog popup 'binded'. Configure it in the game scene.");
        return;
    }
    _popup->Initialize();
    _popup->onLineDismissed.AddOnce({this, &DialogService::OnLineDismissed});
}

void DialogService::Dispose() {
    _activeCharacters.clear();
    // Cleared before the popup is disposed of, so calls made in the meantime find none, and a
    // second Dispose does nothing further here.
    if (const Ref<DialogPopup> popup = std::exchange(_popup, nullptr)) {
        popup->onLineDismissed.RemoveAllOf(*this);
        popup->Dispose();
    }
}

void DialogService::FinishCurrentDialog() {
    if (_listener)
        _listener->OnDialogFinished();
}

void DialogService::Show(Action<> onComplete) {
    if (_popup)
        _popup->Show(std::move(onComplete));
    else
        onComplete();
}

void DialogService::Hide(Action<> onComplete) {
    if (_popup)
        _popup->Hide(std::move(onComplete));
    else
        onComplete();
}

void DialogService::SetBoxData(const DialogBoxData& boxData) {
    if (_popup)
        _popup->SetDialogBoxData(boxData);
}

void DialogService::SetBoxOffset(Vec2 offset) {
    if (_popup)
        _popup->SetDialogBoxOffset(offset);
}

void DialogService::SetColors(const std::string& colorCode) {
    if (_popup)
        _popup->SetColors(colorCode);
}

void DialogService::ShowExtraImage(const std::string& imageName) {
    if (_popup)
        _popup->ShowExtraImage(imageName);
}

void DialogService::HideExtraImage() {
    if (_popup)
        _popup->HideExtraImage();
}

void DialogService::ShowMessage(const DialogMessageData& message, const std::optional<DialogTitleData>& title,
                                Action<> onLineDispatched) {
    // One action is kept at a time, so a new line replaces that of the line before. It is stored
    // first because without a popup the dismissal comes within this very call.
    _onDialogLineDismissed = std::move(onLineDispatched);
    if (_popup)
        _popup->ShowMessage(message, title);
    else
        OnLineDismissed();
}

void DialogService::ShowMessage(const DialogMessageData& message, const std::optional<DialogTitleData>& title,
                                const DialogBoxData& boxData, Action<> onLineDispatched) {
    // Selected first, since ShowMessage colours and types in whichever box is current.
    SetBoxData(boxData);
    ShowMessage(message, title, std::move(onLineDispatched));
}

std::optional<DialogCharacterData> DialogService::GetActiveCharacterData(const std::string& characterId) const {
    const DialogCharacterData* data = FindValue(_activeCharacters, characterId);
    return data ? std::optional(*data) : std::nullopt;
}

void DialogService::ShowCharacter(const DialogCharacterData& data) {
    if (!_popup)
        return;
    _popup->SetColors(data.colorCode);
    // The popup runs this at once if it is already visible, else after its fade-in, so popup and
    // data are captured by value.
    _popup->Show({_popup.Get(), [popup = _popup, data] { popup->ShowCharacter(data); }});
    // Recorded without waiting for the portrait, so GetActiveCharacterData knows it straight away;
    // the same id again replaces its entry.
    _activeCharacters.insert_or_assign(data.characterId, data);
}

void DialogService::HideCharacter(const std::string& characterId, eCharacterAlignment exitPoint) {
    if (_popup)
        _popup->HideCharacter(characterId, exitPoint);
    // Forgotten even without a popup; an id that isn't active is no error.
    _activeCharacters.erase(characterId);
}

} // namespace Velkaro::Core
