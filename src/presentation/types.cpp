/*
 * Enters the presentation layer's types in the registry handed in by the caller. One function
 * names the types explicitly, so a class gets registered here only when its header is included
 * above and its name stands in an `Add` call. The calls group related classes, such as buttons,
 * dialogs or tutorials, and each passes its group as template arguments.
 */
#include "presentation/types.h"

#include "engine/reflect/type_registry.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/assets/atlas_bundle_tester.h"
#include "presentation/assets/atlases.h"
#include "presentation/assets/task_load_bundles.h"
#include "presentation/boot/login_popups.h"
#include "presentation/boot/splash_screen.h"
#include "presentation/boot/splash_tasks.h"
#include "presentation/buttons/button_toggle.h"
#include "presentation/buttons/tab_button.h"
#include "presentation/devtools/game_editor.h"
#include "presentation/devtools/game_editor_settings.h"
#include "presentation/dialog/dialog_animation.h"
#include "presentation/dialog/dialog_characters_content.h"
#include "presentation/dialog/dialog_extra_image_content.h"
#include "presentation/dialog/dialog_installers.h"
#include "presentation/dialog/dialog_message_widget.h"
#include "presentation/dialog/dialog_popup.h"
#include "presentation/dialog/dialog_shortcuts.h"
#include "presentation/graph_tutorials/graph_tutorial_controller.h"
#include "presentation/graph_tutorials/graph_tutorial_tasks.h"
#include "presentation/graph_tutorials/tutorial_actions.h"
#include "presentation/pointers/screen_pointer.h"
#include "presentation/pointers/screen_pointer_service.h"
#include "presentation/scripts/targetable.h"
#include "presentation/scripts/task_inject_targetables.h"
#include "presentation/scripts/txt_command_engine.h"
#include "presentation/scripts/txt_commands_installer.h"
#include "presentation/tutorials/task_try_start_tutorial.h"
#include "presentation/tutorials/tutorial_controller.h"
#include "presentation/tutorials/tutorial_installers.h"
#include "presentation/ui/filtered_input_module.h"
#include "presentation/ui/ipad_canvas_scaler.h"
#include "presentation/ui/safe_area_fitter.h"
#include "presentation/ui/text_localize.h"
#include "presentation/ui/ui_installer.h"
#include "presentation/ui/ui_system.h"

namespace Velkaro::Core {

void RegisterPresentationTypes(TypeRegistry& types) {
    types.Add<UISystem, PopupMenu, DIUIInstaller, TaskInitializeUi, FilteredInputModule, DIEventSystemInstaller>();
    types.Add<SafeAreaFitter, iPadCanvasScaler, TextLocalize>();
    types.Add<ButtonBase, ButtonRepeatable, TabButton, TabButtonsGroup, ButtonToggle>();
    types.Add<DefaultLoadingScreen, SplashScreen, LoginErrorPopup, NewVersionPopup>();
    types.Add<TaskRefreshSplashScreen, TaskHideSplashScreen>();
    types.Add<DIBundleInstaller, Atlas, TaskLoadBundles, AtlasBundleTester>();
    // The script commands for waiting, camera and particles are not in these lists;
    // `BindTxtCommand` is the way a command class reaches the container, under its keyword.
    types.Add<TxtCommandEngine, TxtCommandsModuleInstaller, TxtEventServiceInstaller>();
    types.Add<Targetable, ComponentFindable, TaskInjectTargetables>();
    types.Add<ScreenPointer, PointersModuleInstaller>();
    types.Add<DialogPopup, DialogPopupCharactersContent, DialogPopupExtraImageContent, DialogShortcuts>();
    types.Add<DialogMessageWidget, DialogTitleWidget, DefaultDialogAnimation, DialogCharacterWidget>();
    types.Add<DialogCharacter2D, DialogModuleInstaller, DialogTxtCommandsInstaller>();
    // The base classes `TutorialController` and `TutorialConditions` are abstract and left out;
    // concrete subclasses of them are entered instead.
    types.Add<TxtTutorialController, DefaultTutorialCondition, DefaultTutorialControllerRepository>();
    // The installer is entered, but not the system, progress and settings classes it binds; those
    // reach the container through its `Bind` calls.
    types.Add<TutorialModuleInstaller, TaskTryStartTutorial>();
    // The qualifier matters: this `TutorialController` is a different class from the abstract one
    // that `TxtTutorialController` extends, although both share the short name.
    types.Add<Tutorial::TutorialController, Tutorial::DITutorialControllersInstaller>();
    types.Add<Tutorial::TaskInitTutorial, Tutorial::TaskStopAllTutorials>();
    types.Add<Tutorial::FilterInput, Tutorial::UnfilterInput, Tutorial::SetTutorialProgress, Tutorial::PlaySound>();
    types.Add<Tutorial::TrackTutorialStep, Tutorial::FinishTutorial, Tutorial::ResumableTutorialStep>();
    // No build condition surrounds these two, so they are registered wherever this function runs.
    types.Add<GameEditor, DIGameEditorInstaller>();
}

} // namespace Velkaro::Core
