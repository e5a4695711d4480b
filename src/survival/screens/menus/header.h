#pragma once

#include "engine/container/injected.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "modules/resources/resource_controller.h"

namespace Velkaro::Core {
class ServerTimeController;
}
namespace Velkaro::Prototype {
class BasicButton;
class IResourcesSystem;
class ValueCacheSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class ILivesSystem;
class IMainMenuService;

/// The strip over the main menu with the lives, the time to the next life and the money, whose button opens the shop.
/// It keeps nothing: every redraw reads the game.
class Header : public Component, public Prototype::IResourceObserver {
public:
    static void Describe(Type<Header>& type);

    static constexpr std::string_view INFINITE_SYMBOL = "∞";

    bool IsVisible() const { return Owner().IsActiveInHierarchy(); }
    void Show();
    void Hide();
    void Refresh();
    /// Only while lives come back one by one: full or infinite lives tick nothing.
    void Tick(float deltaTime);
    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

    /// The money owned less what still flies towards the header.
    double GetMoneyAmount() const;

private:
    void RefreshMoney();
    void RefreshLives();
    void OnShopButtonClicked();

    Injected<IMainMenuService> _mainMenuService;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<ILivesSystem> _livesSystem;
    Injected<Core::ServerTimeController> _serverTimeController;
    Injected<Prototype::ValueCacheSystem> _valueCache;
    Ref<Label> _moneyLabel;
    Ref<Prototype::BasicButton> _moneyButton;
    Ref<Label> _livesLabel;
    Ref<Label> _livesTimeLabel;
    Ref<Label> _completedLivesLabel;
    Ref<Prototype::BasicButton> _livesButton;
    bool _isObserving = false;
};

} // namespace Velkaro::Drovane
