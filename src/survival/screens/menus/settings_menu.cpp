/*
 * Shows the settings screen and passes its switches and buttons on to the services behind it. The
 * menu holds no setting itself: PreShow reads the values from the UI service to set the labels and
 * toggles, and each toggle change is written to that service and then read back by Refresh. The
 * service in turn works on the mute flags of the sound and music services, so "on" here is "not
 * muted" there. Every widget, label and content reference is optional, and one that is missing is
 * skipped.
 */
#include "survival/screens/menus/settings_menu.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "kernel/audio/music_service.h"
#include "kernel/audio/sound_service.h"
#include "model/user_model.h"
#include "modules/buttons/basic_button.h"
#include "modules/buttons/toggle_button.h"
#include "platform/device_info.h"
#include "services/purchases/purchase_system.h"

namespace Velkaro::Drovane {
namespace {

// Exactly one of the two contents is active when both are set: on = true shows onContent and hides
// offContent, false does the reverse. Either may be missing, and the other still follows the
// value.
void ShowFor(bool on, const Ref<SceneObject>& onContent, const Ref<SceneObject>& offContent) {
    if (onContent)
        onContent->SetActive(on);
    if (offContent)
        offContent->SetActive(!on);
}

} // namespace

// The methods below use these members without a null check, so a dependency added to the class
// needs its line here as well.
void SettingsMenuUIService::Describe(Type<SettingsMenuUIService>& type) {
    type.Inject<&SettingsMenuUIService::_soundService>();
    type.Inject<&SettingsMenuUIService::_musicService>();
    type.Inject<&SettingsMenuUIService::_userModel>();
    type.Inject<&SettingsMenuUIService::_purchasesSystem>();
    type.Inject<&SettingsMenuUIService::_deviceInfo>();
}

std::string SettingsMenuUIService::UserId() const {
    return _userModel->id_user;
}

std::string SettingsMenuUIService::Version() const {
    return _deviceInfo->AppVersion();
}

// The audio service stores the opposite value: a mute flag of false reads as on. SetSoundValue
// inverts it in the same way, so SetSoundValue(true) calls SetMuted(false) and the two must stay
// in step.
bool SettingsMenuUIService::IsSoundOn() const {
    return !_soundService->IsMuted();
}

bool SettingsMenuUIService::IsMusicOn() const {
    return !_musicService->IsMuted();
}

void SettingsMenuUIService::SetSoundValue(bool value) {
    _soundService->SetMuted(!value);
}

void SettingsMenuUIService::SetMusicValue(bool value) {
    _musicService->SetMuted(!value);
}

// The survival game has no vibration setting and no help desk: its screen shows the switch and the button, and tells
// the log when they are used. The switch therefore always opens as off.
void SettingsMenuUIService::SetVibrationValue(bool /*value*/) {
    Log::Error("Vibration not implemented");
}

void SettingsMenuUIService::GoSupport() {
    Log::Error("Support not implemented");
}

void SettingsMenuUIService::RestorePurchases() {
    _purchasesSystem->RestorePurchases();
}

// Each string is the name its member is bound under, separate from the C++ name, so renaming a
// member does not rename its key.
void SettingsMenu::Describe(Type<SettingsMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Inject<&SettingsMenu::_menuUIService>();
    type.Field<&SettingsMenu::_closeButton>("closeButton");
    type.Field<&SettingsMenu::_supportButton>("supportButton");
    type.Field<&SettingsMenu::_restorePurchasesButton>("restorePurchasesButton");
    type.Field<&SettingsMenu::_userIdLabel>("userIdLabel");
    type.Field<&SettingsMenu::_versionLabel>("versionLabel");
    type.Field<&SettingsMenu::_soundsToggle>("soundsToggle");
    type.Field<&SettingsMenu::_soundsOnContent>("soundsOnContent");
    type.Field<&SettingsMenu::_soundsOffContent>("soundsOffContent");
    type.Field<&SettingsMenu::_musicToggle>("musicToggle");
    type.Field<&SettingsMenu::_musicOnContent>("musicOnContent");
    type.Field<&SettingsMenu::_musicOffContent>("musicOffContent");
    type.Field<&SettingsMenu::_vibrationToggle>("vibrationToggle");
    type.Field<&SettingsMenu::_vibrationOnContent>("vibrationOnContent");
    type.Field<&SettingsMenu::_vibrationOffContent>("vibrationOffContent");
}

// Gathers the widgets that are set, so that InitializeInternal and DisposeInternal walk the same
// list and cannot drift apart. A new button or toggle belongs here, and also in both subscription
// methods. Labels and on/off contents are left out, being only written to.
std::vector<Prototype::BaseWidget*> SettingsMenu::Widgets() const {
    std::vector<Prototype::BaseWidget*> widgets;
    // The casts give the braced list a single element type, which its differing pointer types
    // would not. A null pointer stays null through the cast and is dropped by the check below.
    for (Prototype::BaseWidget* widget : {static_cast<Prototype::BaseWidget*>(_closeButton.Get()),
                                          static_cast<Prototype::BaseWidget*>(_supportButton.Get()),
                                          static_cast<Prototype::BaseWidget*>(_restorePurchasesButton.Get()),
                                          static_cast<Prototype::BaseWidget*>(_soundsToggle.Get()),
                                          static_cast<Prototype::BaseWidget*>(_musicToggle.Get()),
                                          static_cast<Prototype::BaseWidget*>(_vibrationToggle.Get())})
        if (widget)
            widgets.push_back(widget);
    return widgets;
}

void SettingsMenu::InitializeInternal() {
    for (Prototype::BaseWidget* widget : Widgets())
        widget->Initialize();
}

void SettingsMenu::DisposeInternal() {
    for (Prototype::BaseWidget* widget : Widgets())
        widget->Dispose();
}

void SettingsMenu::SubscribeToEventsInternal() {
    if (_closeButton)
        _closeButton->onClick.Add({this, &SettingsMenu::OnCloseClicked});
    if (_supportButton)
        _supportButton->onClick.Add({this, &SettingsMenu::OnSupportClicked});
    if (_restorePurchasesButton)
        _restorePurchasesButton->onClick.Add({this, &SettingsMenu::OnRestorePurchasesClicked});
    if (_soundsToggle)
        _soundsToggle->OnValueChanged.Add({this, &SettingsMenu::OnSoundsChanged});
    if (_musicToggle)
        _musicToggle->OnValueChanged.Add({this, &SettingsMenu::OnMusicChanged});
    if (_vibrationToggle)
        _vibrationToggle->OnValueChanged.Add({this, &SettingsMenu::OnVibrationChanged});
}

// Mirrors SubscribeToEventsInternal entry by entry, with the same object and method in each pair.
// A handler added there but not removed here would stay attached to its button or toggle.
void SettingsMenu::UnSubscribeToEventsInternal() {
    if (_closeButton)
        _closeButton->onClick.Remove({this, &SettingsMenu::OnCloseClicked});
    if (_supportButton)
        _supportButton->onClick.Remove({this, &SettingsMenu::OnSupportClicked});
    if (_restorePurchasesButton)
        _restorePurchasesButton->onClick.Remove({this, &SettingsMenu::OnRestorePurchasesClicked});
    if (_soundsToggle)
        _soundsToggle->OnValueChanged.Remove({this, &SettingsMenu::OnSoundsChanged});
    if (_musicToggle)
        _musicToggle->OnValueChanged.Remove({this, &SettingsMenu::OnMusicChanged});
    if (_vibrationToggle)
        _vibrationToggle->OnValueChanged.Remove({this, &SettingsMenu::OnVibrationChanged});
}

// Runs for each show, so a mute flag changed elsewhere while the menu was closed is picked up
// here.
void SettingsMenu::PreShow() {
    if (_userIdLabel)
        _userIdLabel->SetText(_menuUIService->UserId());
    if (_versionLabel)
        _versionLabel->SetText(_menuUIService->Version());
    if (_soundsToggle)
        _soundsToggle->UpdateSwitch(_menuUIService->IsSoundOn(), true);
    if (_musicToggle)
        _musicToggle->UpdateSwitch(_menuUIService->IsMusicOn(), true);
    if (_vibrationToggle)
        _vibrationToggle->UpdateSwitch(_menuUIService->IsVibrationOn(), true);
    // The calls above set only the toggles; the on and off contents are separate objects, which
    // Refresh sets.
    Refresh();
}

// Takes the values from the service, not from the toggles, so the contents show what was really
// stored.
void SettingsMenu::Refresh() {
    ShowFor(_menuUIService->IsSoundOn(), _soundsOnContent, _soundsOffContent);
    ShowFor(_menuUIService->IsMusicOn(), _musicOnContent, _musicOffContent);
    ShowFor(_menuUIService->IsVibrationOn(), _vibrationOnContent, _vibrationOffContent);
}

void SettingsMenu::OnSupportClicked() {
    _menuUIService->GoSupport();
}

void SettingsMenu::OnRestorePurchasesClicked() {
    _menuUIService->RestorePurchases();
}

// The value is written before Refresh, which reads it back from the service; the other way round
// the contents would show the previous state.
void SettingsMenu::OnSoundsChanged(bool value) {
    _menuUIService->SetSoundValue(value);
    Refresh();
}

void SettingsMenu::OnMusicChanged(bool value) {
    _menuUIService->SetMusicValue(value);
    Refresh();
}

// The service reports vibration as off whatever is passed in, so Refresh keeps the off content
// showing even for a value of true.
void SettingsMenu::OnVibrationChanged(bool value) {
    _menuUIService->SetVibrationValue(value);
    Refresh();
}

} // namespace Velkaro::Drovane
