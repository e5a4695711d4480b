#pragma once

#include "engine/container/injected.h"
#include "engine/routine/routine.h"
#include "survival/economy/consumables/consumable_type.h"

#include <memory>
#include <optional>

namespace Velkaro::Prototype {
class IResourcesSystem;
}

namespace Velkaro::Drovane {

class DrovaneUISystem;
class IChapterWidgetUIModel;
class IConsumablesUseCases;
class ILevelsSystem;
struct AirdropInfoUIModel;
struct ConsumableInfoUIModel;

/// What the main menu and the header do: start the level, open the shop and the settings, make the chapter's model.
class IMainMenuService {
public:
    virtual ~IMainMenuService() = default;

    virtual Routine LoadLevel() = 0;
    /// Queued for the next level, which spends and applies it when it starts.
    virtual void AddConsumableToSpawn(eConsumable consumableType) = 0;
    virtual std::shared_ptr<IChapterWidgetUIModel> GetChapterWidgetModel() = 0;
    /// The rewards of that tier of the win streak; none for a tier that the settings lack.
    virtual AirdropInfoUIModel GetAirdropInfoWidgetModel(int tier) = 0;
    /// None, with the error logged, when the consumable's resource is missing.
    virtual std::optional<ConsumableInfoUIModel> GetConsumableInfoWidgetModel(eConsumable consumableType,
                                                                              bool selected) = 0;
    virtual void OpenShopMenu() = 0;
    virtual void OpenSettingsMenu() = 0;
};

class MainMenuService final : public IMainMenuService {
public:
    static void Describe(Type<MainMenuService>& type);

    Routine LoadLevel() override;
    void AddConsumableToSpawn(eConsumable consumableType) override;
    std::shared_ptr<IChapterWidgetUIModel> GetChapterWidgetModel() override;
    AirdropInfoUIModel GetAirdropInfoWidgetModel(int tier) override;
    std::optional<ConsumableInfoUIModel> GetConsumableInfoWidgetModel(eConsumable consumableType,
                                                                      bool selected) override;
    void OpenShopMenu() override;
    void OpenSettingsMenu() override;

private:
    Injected<ILevelsSystem> _levelsSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IConsumablesUseCases> _consumablesUseCases;
    Injected<DrovaneUISystem> _uiSystem;
    Injected<Container> _container;
};

} // namespace Velkaro::Drovane
