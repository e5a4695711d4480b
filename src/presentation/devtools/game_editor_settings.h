/*
 * Holds the overlay's measures for desktop and for mobile, and hands out the set in use. The
 * installer shares one settings asset through the container, so a switch made by one holder is
 * seen by the others.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/installer.h"

namespace Velkaro::Core {

/// The overlay's measures, in screen pixels.
struct PlatformGameEditorSettings {
    static void Describe(Type<PlatformGameEditorSettings>& type);

    int MenuHeight() const;
    // 40 + 5 = 45 with the defaults. `MenuHeight` takes off the padding twice, which leaves the
    // same gap below the page as above it.
    int MenuY() const { return menuBarHeight + menuBarPadding; }

    int menuBarHeight = 40;
    int menuBarPadding = 5;
    int menuBarButtonWidth = 100;
    int menuWidth = 250;
    int menuButtonW = 100;
    int fontSize = 15;
    int toggleSize = 10;
};

class GameEditorSettings final : public Asset {
public:
    static void Describe(Type<GameEditorSettings>& type);

    // The reference points into this asset and stays with the set it was taken from, so ask again
    // after a switch.
    const PlatformGameEditorSettings& CurrentPlatformSettings() const { return _useDesktopUI ? _desktopUI : _mobileUI; }
    void EnableMobileUI() { _useDesktopUI = false; }
    void EnableDesktopUI() { _useDesktopUI = true; }

private:
    PlatformGameEditorSettings _desktopUI;
    PlatformGameEditorSettings _mobileUI;
    // The mobile measures apply until `EnableDesktopUI` is called.
    bool _useDesktopUI = false;
};

class DIGameEditorInstaller final : public Installer {
public:
    static void Describe(Type<DIGameEditorInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<GameEditorSettings> _settings;
};

} // namespace Velkaro::Core
