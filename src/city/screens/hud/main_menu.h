/*
 * Joins a menu and a resource observer in one object, so it takes lifecycle calls from its base
 * and change notices from the resources system. The protected overrides are the hooks for the
 * former, and OnResourceChanged() receives the latter.
 */
#pragma once

#include "engine/container/injected.h"
#include "modules/fwd.h"
#include "modules/menus/menu.h"
#include "modules/resources/resource_controller.h"

#include <array>

namespace Velkaro::Kelm {

// Forward declarations suffice because the class holds these types only through wrappers; the
// source file includes their headers to call into them.
class InnovationsButton;
class KelmZonesUseCases;
class LocalQuestsMainWidget;
class VipWidget;

class UISystem;

/// The buttons over the map, shown and ticked while no menu covers them.
class MainMenu : public Prototype::Menu, public Prototype::IResourceObserver {
public:
    static void Describe(Type<MainMenu>& type);

    // Refers to a child held by the menu, which must be set before this is called.
    LocalQuestsMainWidget& LocalQuestsWidget() const;
    VipWidget& GetVipWidget() const;

    void Refresh() override;
    void RefreshAlerts();
    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    // Needed because the alert is not rechecked while the menu is hidden.
    void PostShow() override { RefreshAlerts(); }
    void TickInternal(float deltaTime) override;
    void GainFocusInternal() override;

private:
    std::array<Prototype::BaseWidget*, 6> Widgets() const;
    bool BuildButtonAlertCondition(const std::string& id);
    void OnBuildClicked();
    void OnFeedbackClicked();
    /// The city has no shop.
    void OnShopClicked() {}

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<KelmZonesUseCases> _zonesUseCases;
    Ref<Prototype::BasicButton> _feedbackButton;
    Ref<Prototype::BasicButton> _buildButton;
    // Not part of Widgets(), so it gets no Initialize() or Dispose() from this menu, only its
    // condition.
    Ref<Prototype::AlertWidget> _buildButtonAlert;
    Ref<InnovationsButton> _innovationsButton;
    Ref<LocalQuestsMainWidget> _localQuestsWidget;
    Ref<Prototype::BasicButton> _shopButton;
    Ref<VipWidget> _vipWidget;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
