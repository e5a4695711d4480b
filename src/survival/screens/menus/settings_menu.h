#pragma once

#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "kernel/fwd.h"
#include "modules/menus/menu.h"

namespace Velkaro::Core {
class IMusicService;
class IPurchasesSystem;
class UserModel;
} // namespace Velkaro::Core
namespace Velkaro::Platform {
class IDeviceInfo;
}
namespace Velkaro::Prototype {
class BaseWidget;
class BasicButton;
class ToggleButton;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

/// What the settings screen reads and switches. Sound and music keep their switch through the audio services.
class ISettingsMenuUIService {
public:
    virtual ~ISettingsMenuUIService() = default;

    virtual std::string UserId() const = 0;
    virtual std::string Version() const = 0;
    virtual bool IsSoundOn() const = 0;
    virtual bool IsMusicOn() const = 0;
    virtual bool IsVibrationOn() const = 0;
    virtual void SetSoundValue(bool value) = 0;
    virtual void SetMusicValue(bool value) = 0;
    virtual void SetVibrationValue(bool value) = 0;
    virtual void GoSupport() = 0;
    virtual void RestorePurchases() = 0;
};

class SettingsMenuUIService final : public ISettingsMenuUIService {
public:
    static void Describe(Type<SettingsMenuUIService>& type);

    std::string UserId() const override;
    /// Of the installed build.
    std::string Version() const override;
    bool IsSoundOn() const override;
    bool IsMusicOn() const override;
    /// Vibration is not offered: always off.
    bool IsVibrationOn() const override { return false; }
    void SetSoundValue(bool value) override;
    void SetMusicValue(bool value) override;
    /// Only logs that there is none.
    void SetVibrationValue(bool value) override;
    /// Only logs that there is none.
    void GoSupport() override;
    /// No answer shows here.
    void RestorePurchases() override;

private:
    Injected<Core::ISoundService> _soundService;
    Injected<Core::IMusicService> _musicService;
    Injected<Core::UserModel> _userModel;
    Injected<Core::IPurchasesSystem> _purchasesSystem;
    Injected<Platform::IDeviceInfo> _deviceInfo;
};

/// Sound, music and vibration switches, support, restoring purchases, and the player's id with the version. It keeps
/// nothing: every show reads the service again.
class SettingsMenu : public Prototype::Menu {
public:
    static void Describe(Type<SettingsMenu>& type);

    /// Each switch's on or off content follows its value.
    void Refresh() override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    std::vector<Prototype::BaseWidget*> Widgets() const;
    void OnCloseClicked() { OnCloseButtonClicked(); }
    void OnSupportClicked();
    void OnRestorePurchasesClicked();
    void OnSoundsChanged(bool value);
    void OnMusicChanged(bool value);
    void OnVibrationChanged(bool value);

    Injected<ISettingsMenuUIService> _menuUIService;
    Ref<Prototype::BasicButton> _closeButton;
    Ref<Prototype::BasicButton> _supportButton;
    Ref<Prototype::BasicButton> _restorePurchasesButton;
    Ref<Label> _userIdLabel;
    Ref<Label> _versionLabel;
    Ref<Prototype::ToggleButton> _soundsToggle;
    Ref<SceneObject> _soundsOnContent;
    Ref<SceneObject> _soundsOffContent;
    Ref<Prototype::ToggleButton> _musicToggle;
    Ref<SceneObject> _musicOnContent;
    Ref<SceneObject> _musicOffContent;
    Ref<Prototype::ToggleButton> _vibrationToggle;
    Ref<SceneObject> _vibrationOnContent;
    Ref<SceneObject> _vibrationOffContent;
};

} // namespace Velkaro::Drovane
