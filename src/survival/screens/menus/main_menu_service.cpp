#include "survival/screens/menus/main_menu_service.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/widgets/chapter_widgets.h"
#include "survival/world/levels/levels_ports.h"

namespace Velkaro::Drovane {

void MainMenuService::Describe(Type<MainMenuService>& type) {
    type.Inject<&MainMenuService::_levelsSystem>();
    type.Inject<&MainMenuService::_uiSystem>();
    type.Inject<&MainMenuService::_container>();
}

Routine MainMenuService::LoadLevel() {
    co_await _levelsSystem->LoadLevel();
}

std::shared_ptr<IChapterWidgetUIModel> MainMenuService::GetChapterWidgetModel() {
    return _container->Create<ChapterWidgetUIModel>(*_levelsSystem);
}

void MainMenuService::OpenShopMenu() {
    _uiSystem->ShowShopMenu();
}

void MainMenuService::OpenSettingsMenu() {
    _uiSystem->ShowSettingsMenu();
}

} // namespace Velkaro::Drovane
