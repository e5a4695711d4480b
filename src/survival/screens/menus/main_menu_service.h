#pragma once

#include "engine/container/injected.h"
#include "engine/routine/routine.h"
#include "survival/economy/consumables/consumable_type.h"

#include <memory>

namespace Velkaro::Drovane {

class DrovaneUISystem;
class IChapterWidgetUIModel;
class ILevelsSystem;

/// What the main menu and the header do: start the level, open the shop and the settings, make the chapter's model.
class IMainMenuService {
public:
    virtual ~IMainMenuService() = default;

    virtual Routine LoadLevel() = 0;
    virtual std::shared_ptr<IChapterWidgetUIModel> GetChapterWidgetModel() = 0;
    virtual void OpenShopMenu() = 0;
    virtual void OpenSettingsMenu() = 0;
};

class MainMenuService final : public IMainMenuService {
public:
    static void Describe(Type<MainMenuService>& type);

    Routine LoadLevel() override;
    std::shared_ptr<IChapterWidgetUIModel> GetChapterWidgetModel() override;
    void OpenShopMenu() override;
    void OpenSettingsMenu() override;

private:
    Injected<ILevelsSystem> _levelsSystem;
    Injected<DrovaneUISystem> _uiSystem;
    Injected<Container> _container;
};

} // namespace Velkaro::Drovane
