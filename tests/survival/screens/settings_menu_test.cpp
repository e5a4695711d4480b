/*
 * Opens the settings menu through the UI system and checks that its switches show the state of the
 * audio, change it when turned, and that the restore button reaches the purchases system. The
 * fakes are bound before the scene is loaded, so the menu finds them when it is set up. Tests set
 * the state they need, call Open(), and then press buttons or toggles as a player would.
 */
#include "engine/ui/label.h"
#include "model/user_model.h"
#include "modules/buttons/toggle_button.h"
#include "platform/device_info.h"
#include "services/purchases/purchase_system.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/settings_menu.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;

// Remembers the mute flag, so a test can set it before the menu opens and read back what the
// switch did.
struct MutableMusic : FakeMusic {
    using FakeMusic::FakeMusic;

    bool IsMuted() const override { return muted; }
    void SetMuted(bool value) override { muted = value; }

    bool muted = false;
};

// Fixed answers for the device. The version is the one value the tests look for, in the menu's
// version label.
struct Device : Object, Platform::IDeviceInfo {
    std::string DeviceName() const override { return "desk"; }
    std::string DeviceModel() const override { return "desk"; }
    std::string DeviceUniqueIdentifier() const override { return "desk"; }
    std::string AdvertisingId() const override { return ""; }
    std::string AppVersion() const override { return "1.4.2"; }
};

struct Purchases : Object, Core::IPurchasesSystem {
    void PurchaseInApp(const std::string&) override {}
    void PurchaseInGame(const std::string&) override {}
    void RestorePurchases() override { ++restores; }

    int restores = 0;
};

class SettingsMenuTest : public testing::Test {
protected:
    SettingsMenuTest() {
        Container& container = engine.GetContainer();
        container.BindInstance(music).As<Core::IMusicService>();
        container.BindInstance(purchases).As<Core::IPurchasesSystem>();
        container.BindInstance(std::make_shared<Device>()).As<Platform::IDeviceInfo>();
        auto user = std::make_shared<Core::UserModel>();
        user->id_user = "u-42";
        container.BindInstance(user);
        engine.LoadScene(R"(
- name: UI
  RectTransform: {}
  DrovaneUISystem: {settingsMenu: Settings}
  DrovaneUIInstaller: {uiSystem: .}
  children:
    - name: Settings
      template: ui/game/popup_menu
      SettingsMenu:
        {closeButton: Panel/CloseButton, restorePurchasesButton: "**/Restore", userIdLabel: "**/Id",
         versionLabel: "**/Version", soundsToggle: "**/Sound", soundsOnContent: "**/SoundOn",
         soundsOffContent: "**/SoundOff", musicToggle: "**/Music", musicOnContent: "**/MusicOn",
         musicOffContent: "**/MusicOff", vibrationToggle: "**/Vibration", vibrationOnContent: "**/VibrationOn",
         vibrationOffContent: "**/VibrationOff"}
      overrides:
        Panel/Content:
          children:
            - {name: Restore, template: ui/game/button}
            - {name: Id, template: ui/text_body}
            - {name: Version, template: ui/text_body}
            - {name: Sound, template: ui/game/toggle_button}
            - {name: Music, template: ui/game/toggle_button}
            - {name: Vibration, template: ui/game/toggle_button}
            - {name: SoundOn}
            - {name: SoundOff}
            - {name: MusicOn}
            - {name: MusicOff}
            - {name: VibrationOn}
            - {name: VibrationOff}
)");
        ui = &engine.Find<DrovaneUISystem>("UI");
        ui->Initialize();
    }

    // Runs one frame after asking for the menu, so the checks see it once it has had a frame to
    // open.
    void Open() {
        ui->ShowSettingsMenu();
        engine.Run(1);
    }
    // Reads the object's own active flag, so a hidden parent does not change the answer.
    bool Shows(std::string_view name) { return engine.Find(name).IsActiveSelf(); }
    Prototype::ToggleButton& Switch(std::string_view name) { return engine.Find<Prototype::ToggleButton>(name); }

    Journal journal;
    std::shared_ptr<MutableMusic> music = std::make_shared<MutableMusic>(journal);
    std::shared_ptr<Purchases> purchases = std::make_shared<Purchases>();
    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    DrovaneUISystem* ui = nullptr;
};

// A switch that is on means "not muted". Music is muted beforehand and sound is not, so the two
// open in opposite positions, which would expose switches wired to the wrong source.
TEST_F(SettingsMenuTest, SwitchesOpenAsTheAudioIsAndMuteItWhenTurned) {
    music->muted = true;
    Open();
    EXPECT_EQ(engine.Find<Label>("Id").Text(), "u-42");
    EXPECT_EQ(engine.Find<Label>("Version").Text(), "1.4.2");
    EXPECT_TRUE(Switch("Sound").IsOn());
    EXPECT_FALSE(Switch("Music").IsOn());
    EXPECT_TRUE(Shows("SoundOn") && !Shows("SoundOff"));
    EXPECT_TRUE(Shows("MusicOff") && !Shows("MusicOn"));

    // Each toggle flips its own source: music goes from muted to playing through the music
    // service, and sound from playing to muted through the engine.
    Switch("Music").Toggle();
    Switch("Sound").Toggle();
    EXPECT_FALSE(music->muted);
    EXPECT_TRUE(engine.Sounds().IsMuted());
    EXPECT_TRUE(Shows("MusicOn") && !Shows("MusicOff"));
    EXPECT_TRUE(Shows("SoundOff") && !Shows("SoundOn"));
}

TEST_F(SettingsMenuTest, VibrationOnlySaysItIsMissingAndRestoreAsksThePurchases) {
    Open();
    EXPECT_FALSE(Switch("Vibration").IsOn());
    Switch("Vibration").Toggle();
    EXPECT_TRUE(Switch("Vibration").IsOn());
    // The switch itself has moved to on, but the content shown stays "off", because turning it
    // does not make vibration available.
    EXPECT_TRUE(Shows("VibrationOff"));
    engine.Find<Prototype::BasicButton>("Restore").onClick.Emit();
    EXPECT_EQ(purchases->restores, 1);

    engine.Find<Prototype::BasicButton>("CloseButton").onClick.Emit();
    // Closing needs a frame as well before the menu reports that it is hidden.
    engine.Run(1);
    EXPECT_FALSE(ui->settingsMenu->IsVisible());
    Open();
    // The switch was left on before closing. Opening the menu again puts it back to off, so its
    // position is not kept.
    EXPECT_FALSE(Switch("Vibration").IsOn());
}

} // namespace
} // namespace Velkaro::Drovane
