/*
 * Runs the menu over the map by passing lifecycle calls on to six child widgets and answering
 * clicks on its own buttons. Refresh() redraws the innovations button and the quests, while
 * RefreshAlerts() rechecks whether the build button deserves its alert. Resource changes trigger
 * parts of both, but only while the menu is visible; showing it or giving it focus catches up on
 * the rest.
 */
#include "city/screens/hud/main_menu.h"

#include "city/screens/build/build_menu.h"
#include "city/screens/innovations/innovations_button.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/quests/local_quests_main_widget.h"
#include "city/screens/vips/vip_widget.h"
#include "city/simulation/game/city_settings.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"
#include "engine/window/open_url.h"
#include "modules/buttons/basic_button.h"
#include "modules/resources/resources_system.h"
#include "modules/widgets/alert_widget.h"

namespace Velkaro::Kelm {

void MainMenu::Describe(Type<MainMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Inject<&MainMenu::_resourcesSystem>();
    type.Inject<&MainMenu::_zonesUseCases>();
    type.Inject<&MainMenu::_uiSystem>();
    type.Field<&MainMenu::_feedbackButton>("feedbackButton");
    type.Field<&MainMenu::_buildButton>("buildButton");
    type.Field<&MainMenu::_buildButtonAlert>("buildButtonAlert");
    type.Field<&MainMenu::_innovationsButton>("innovationsButton");
    type.Field<&MainMenu::_localQuestsWidget>("localQuestsWidget");
    type.Field<&MainMenu::_shopButton>("shopButton");
    type.Field<&MainMenu::_vipWidget>("vipWidget");
}

LocalQuestsMainWidget& MainMenu::LocalQuestsWidget() const {
    return *_localQuestsWidget;
}

VipWidget& MainMenu::GetVipWidget() const {
    return *_vipWidget;
}

// Leaves the build alert alone, so a caller that needs it current must call RefreshAlerts() as
// well.
void MainMenu::Refresh() {
    _innovationsButton->Refresh();
    _localQuestsWidget->Refresh();
}

void MainMenu::RefreshAlerts() {
    _buildButtonAlert->CheckCondition();
}

void MainMenu::OnResourceChanged(Prototype::IResourceController& resource, double) {
    // Changes are dropped while the menu is hidden. That is enough because PostShow() rechecks the
    // alert and GainFocusInternal() refreshes everything.
    if (!IsVisible())
        return;
    const eResource changed = ResourcesUtils::ToResource(resource.Resource());
    if (changed == eResource::INNOVATION)
        _innovationsButton->Refresh();
    // INNOVATION passes both tests and updates the button and the alert; MONEY and POPULATION
    // recheck only the alert, and other resources change nothing.
    if (changed == eResource::MONEY || changed == eResource::POPULATION || changed == eResource::INNOVATION)
        RefreshAlerts();
}

void MainMenu::InitializeInternal() {
    for (Prototype::BaseWidget* widget : Widgets())
        widget->Initialize();
    _resourcesSystem->AddObserver(this);
    _buildButtonAlert->SetCondition({this, &MainMenu::BuildButtonAlertCondition});
}

void MainMenu::DisposeInternal() {
    for (Prototype::BaseWidget* widget : Widgets())
        widget->Dispose();
    _resourcesSystem->RemoveObserver(this);
}

// Keep this list in step with the one below. A handler added here but not removed there would stay
// registered and could run twice per click after the next subscription.
void MainMenu::SubscribeToEventsInternal() {
    _feedbackButton->onClick.Add({this, &MainMenu::OnFeedbackClicked});
    _buildButton->onClick.Add({this, &MainMenu::OnBuildClicked});
    _innovationsButton->SubscribeToEvents();
    _localQuestsWidget->SubscribeToEvents();
    _shopButton->onClick.Add({this, &MainMenu::OnShopClicked});
    _vipWidget->SubscribeToEvents();
}

void MainMenu::UnSubscribeToEventsInternal() {
    _feedbackButton->onClick.Remove({this, &MainMenu::OnFeedbackClicked});
    _buildButton->onClick.Remove({this, &MainMenu::OnBuildClicked});
    _innovationsButton->UnSubscribeToEvents();
    _localQuestsWidget->UnSubscribeToEvents();
    _shopButton->onClick.Remove({this, &MainMenu::OnShopClicked});
    _vipWidget->UnSubscribeToEvents();
}

// Only this child receives ticks; another one that changes with time has to be forwarded here too.
void MainMenu::TickInternal(float deltaTime) {
    _vipWidget->Tick(deltaTime);
}

void MainMenu::GainFocusInternal() {
    Refresh();
    // The menu starts out shown, so its first focus comes without a `PostShow`.
    RefreshAlerts();
}

// The order here is the order of both initialization and disposal. Each reference is dereferenced
// to get a plain pointer, so all six must be set before the menu is initialized.
std::array<Prototype::BaseWidget*, 6> MainMenu::Widgets() const {
    return {&*_feedbackButton, &*_buildButton, &*_innovationsButton, &*_localQuestsWidget, &*_shopButton, &*_vipWidget};
}

// The id is ignored because the menu gives this condition to a single alert.
bool MainMenu::BuildButtonAlertCondition(const std::string&) {
    return _zonesUseCases->CanBuildAnyZone();
}

void MainMenu::OnBuildClicked() {
    UISystem& ui = *_uiSystem;
    ui.ShowMenu(*ui.buildMenu);
}

void MainMenu::OnFeedbackClicked() {
    OpenUrl(CitySettings::Get().generalSettings.FeedbackURL);
}

} // namespace Velkaro::Kelm
