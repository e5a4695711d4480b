/*
 * Registers the overlay's measures with the reflection system and binds the settings asset into
 * the container, from which `GameEditor` has it injected.
 */
#include "presentation/devtools/game_editor_settings.h"

#include "engine/reflect/type.h"
#include "engine/window/screen.h"

namespace Velkaro::Core {

void PlatformGameEditorSettings::Describe(Type<PlatformGameEditorSettings>& type) {
    type.Field<&PlatformGameEditorSettings::menuBarHeight>("menuBarHeight");
    type.Field<&PlatformGameEditorSettings::menuBarPadding>("menuBarPadding");
    type.Field<&PlatformGameEditorSettings::menuBarButtonWidth>("menuBarButtonWidth");
    type.Field<&PlatformGameEditorSettings::menuWidth>("menuWidth");
    type.Field<&PlatformGameEditorSettings::menuButtonW>("menuButtonW");
    type.Field<&PlatformGameEditorSettings::fontSize>("fontSize");
    type.Field<&PlatformGameEditorSettings::toggleSize>("toggleSize");
}

// Read from the screen at each call, so it follows a change of window size. On a screen 720 high,
// the defaults give 720 - 40 - 2 * 5 = 670.
int PlatformGameEditorSettings::MenuHeight() const {
    return Screen::Height() - menuBarHeight - 2 * menuBarPadding;
}

// Only the two sets of measures are registered; which of them applies is set at run time.
void GameEditorSettings::Describe(Type<GameEditorSettings>& type) {
    type.Field<&GameEditorSettings::_desktopUI>("desktopUI");
    type.Field<&GameEditorSettings::_mobileUI>("mobileUI");
}

void DIGameEditorInstaller::Describe(Type<DIGameEditorInstaller>& type) {
    type.Field<&DIGameEditorInstaller::_settings>("settings");
}

void DIGameEditorInstaller::InstallBindings(Container& container) {
    container.BindInstance(_settings);
}

} // namespace Velkaro::Core
