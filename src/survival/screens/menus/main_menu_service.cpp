/*
 * Serves the main menu by passing its requests on to the levels, consumables and UI systems, and
 * by building the small models that its widgets draw. Each info model is filled from the settings
 * and resources at the time of the call, so a caller has to ask again to see a changed amount. The
 * resources and the consumables are optional and tested before use; the level system, the UI
 * system and the container are required and used untested.
 */
#include "survival/screens/menus/main_menu_service.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "modules/resources/resources_system.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/economy/consumables/consumables_settings.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/widgets/chapter_widgets.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/streak/streak_system.h"

#include <cmath>

namespace Velkaro::Drovane {

void MainMenuService::Describe(Type<MainMenuService>& type) {
    type.Inject<&MainMenuService::_levelsSystem>();
    type.InjectOptional<&MainMenuService::_resourcesSystem>();
    type.InjectOptional<&MainMenuService::_consumablesUseCases>();
    type.Inject<&MainMenuService::_uiSystem>();
    type.Inject<&MainMenuService::_container>();
}

Routine MainMenuService::LoadLevel() {
    co_await _levelsSystem->LoadLevel();
}

// Without the consumables use cases the request is dropped silently, and the caller gets no sign
// of it.
void MainMenuService::AddConsumableToSpawn(eConsumable consumableType) {
    if (_consumablesUseCases)
        _consumablesUseCases->AddToStartConsumables(consumableType);
}

AirdropInfoUIModel MainMenuService::GetAirdropInfoWidgetModel(int tier) {
    AirdropInfoUIModel model;
    const std::shared_ptr<StreakSettings> streak = StreakSettings::GetSettings();
    // Valid tiers run from 0 to size - 1: with three tiers in the settings, 2 is the last, while 3
    // and -1 both give the empty model.
    if (!streak || !streak->data || tier < 0 || tier >= static_cast<int>(streak->data->size()))
        return model;
    const StreakTierData& data = (*streak->data)[tier];
    const std::shared_ptr<ConsumablesSettings> consumables = ConsumablesSettings::GetSettings();
    for (std::size_t i = 0; i < data.rewardsIds.size(); ++i) {
        const ConsumableSettings* entry =
            consumables ? consumables->GetConsumableSettings(data.rewardsIds[i]) : nullptr;
        // Both lists grow by one for each reward, known or not, so that the same index means the
        // same reward in both. Three ids with two amounts give three icons and a last amount of 0.
        model.consumablesIcons.push_back(entry ? entry->icon : nullptr);
        model.consumablesAmounts.push_back(i < data.rewardsAmounts.size() ? data.rewardsAmounts[i] : 0);
    }
    return model;
}

std::optional<ConsumableInfoUIModel> MainMenuService::GetConsumableInfoWidgetModel(eConsumable consumableType,
                                                                                   bool selected) {
    const std::string resourceId(EnumName(ConsumableTypes::ToResource(consumableType)));
    const Ref<Prototype::IResourceController> resource =
        _resourcesSystem ? _resourcesSystem->Find(resourceId) : nullptr;
    if (!resource) {
        Log::Error("Unable to find controller for resource {} for consumable {}", resourceId, EnumName(consumableType));
        return std::nullopt;
    }
    const std::shared_ptr<ConsumablesSettings> consumables = ConsumablesSettings::GetSettings();
    // Missing settings cost only the icon; a missing resource has already ended the call above.
    const ConsumableSettings* entry = consumables ? consumables->GetConsumableSettings(consumableType) : nullptr;
    // The fraction is cut and not rounded, so 2.9 shows as 2 and the card doesn't promise a whole
    // consumable that isn't there.
    return ConsumableInfoUIModel{.icon = entry ? entry->icon : nullptr,
                                 .amount = static_cast<int>(std::trunc(resource->Amount())),
                                 .selected = selected};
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
