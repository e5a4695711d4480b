/*
 * Connects the buttons of the navigation menu to the services they try out: other menus, help,
 * goals, ads and analytics. Injection fills the service fields, and OnInjected then passes three
 * of them to InjectDependencies, which also narrows the UI system to the example's own type.
 * Buttons() gives setup, teardown and unsubscribing one common list, while
 * SubscribeToEventsInternal pairs each button with its handler by name.
 */
#include "template_game/menus/example_navigation_menu.h"

#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "presentation/buttons/button_base.h"
#include "presentation/ui/ui_animations.h"
#include "server/analytics/attribution_provider.h"
#include "server/social/progress_goals.h"
#include "services/ads/video_ad_system.h"
#include "services/help/help_system.h"
#include "template_game/menus/example_ui_system.h"

namespace Velkaro::TemplateGame {

void ExampleNavigationMenu::Describe(Type<ExampleNavigationMenu>& type) {
    type.Base<Core::Menu>();
    type.Field<&ExampleNavigationMenu::_gachaButton>("gachaButton");
    type.Field<&ExampleNavigationMenu::_salesButton>("salesButton");
    type.Field<&ExampleNavigationMenu::_helpButton>("helpButton");
    type.Field<&ExampleNavigationMenu::_sendGoalButton>("sendGoalButton");
    type.Field<&ExampleNavigationMenu::_sendVideoButton>("sendVideoButton");
    type.Field<&ExampleNavigationMenu::_printAdditionalData>("printAdditionalData");
    type.Field<&ExampleNavigationMenu::_watchRewardedButton>("watchRewardedButton");
    type.Field<&ExampleNavigationMenu::_watchInterstitialButton>("watchInterstitialButton");
    type.Field<&ExampleNavigationMenu::_watchBannerButton>("watchBannerButton");
    type.Inject<&ExampleNavigationMenu::_appsFlyerAnalyticsProvider>();
    type.Inject<&ExampleNavigationMenu::_videoAdSystem>();
    type.Inject<&ExampleNavigationMenu::_injectedUiSystem>();
    type.Inject<&ExampleNavigationMenu::_injectedHelpSystem>();
    type.Inject<&ExampleNavigationMenu::_injectedProgressGoalsSystem>();
    // Registered to run after injection, because OnInjected dereferences the injected fields.
    type.AfterInject<&ExampleNavigationMenu::OnInjected>();
}

void ExampleNavigationMenu::OnInjected() {
    InjectDependencies(&*_injectedUiSystem, &*_injectedHelpSystem, &*_injectedProgressGoalsSystem);
}

// Takes plain pointers, so the three services can also be handed over by a caller without the
// container.
void ExampleNavigationMenu::InjectDependencies(Core::UISystem* uiSystem, Core::IHelpSystem* helpSystem,
                                               Core::IProgressGoalsSystem* progressGoalsSystem) {
    // Gives null when the UI system is of another type; the gacha and sales buttons then do
    // nothing, while the rest still work.
    _uiSystem = dynamic_cast<ExampleUISystem*>(uiSystem);
    _helpSystem = helpSystem;
    _progressGoalsSystem = progressGoalsSystem;
}

// Returns pointers to the fields themselves, so they are valid only as long as this menu. A new
// button belongs here as well as in Describe and SubscribeToEventsInternal; left out here, it
// would be neither initialized, disposed nor unsubscribed.
std::vector<Ref<Core::ButtonBase>*> ExampleNavigationMenu::Buttons() {
    return {&_gachaButton,      &_salesButton,         &_helpButton,          &_sendGoalButton,
            &_sendVideoButton,  &_printAdditionalData, &_watchRewardedButton, &_watchInterstitialButton,
            &_watchBannerButton};
}

void ExampleNavigationMenu::InitializeInternal() {
    for (Ref<Core::ButtonBase>* button : Buttons())
        (*button)->Initialize();
}

void ExampleNavigationMenu::DisposeInternal() {
    for (Ref<Core::ButtonBase>* button : Buttons())
        (*button)->Dispose();
}

// Each handler is bound to this menu, which lets the unsubscribing below find them by owner.
void ExampleNavigationMenu::SubscribeToEventsInternal() {
    _gachaButton->onClick.Add({this, &ExampleNavigationMenu::OnGachaButtonClicked});
    _salesButton->onClick.Add({this, &ExampleNavigationMenu::OnSalesButtonClicked});
    _helpButton->onClick.Add({this, &ExampleNavigationMenu::OnHelpButtonClicked});
    _sendGoalButton->onClick.Add({this, &ExampleNavigationMenu::OnSendGoalButtonClicked});
    _sendVideoButton->onClick.Add({this, &ExampleNavigationMenu::OnSendVideoButtonClicked});
    _printAdditionalData->onClick.Add({this, &ExampleNavigationMenu::OnPrintAdditionalDataClicked});
    _watchRewardedButton->onClick.Add({this, &ExampleNavigationMenu::OnWatchRewardedButtonClicked});
    _watchInterstitialButton->onClick.Add({this, &ExampleNavigationMenu::OnWatchInterstitialButtonClicked});
    _watchBannerButton->onClick.Add({this, &ExampleNavigationMenu::OnWatchBannerButtonClicked});
}

void ExampleNavigationMenu::UnSubscribeToEventsInternal() {
    // Removes whatever this menu added to each button, without naming the handlers; listeners of
    // other objects stay.
    for (Ref<Core::ButtonBase>* button : Buttons())
        (*button)->onClick.RemoveAllOf(*this);
}

// Fades the menu's own canvas group, so its object must carry one.
Sequence ExampleNavigationMenu::ShowInternal() {
    return Core::UIAnimations::FadeIn(*Ref(GetComponent<CanvasGroup>()), ANIMATIONS_DURATION);
}

Sequence ExampleNavigationMenu::HideInternal() {
    return Core::UIAnimations::FadeOut(*Ref(GetComponent<CanvasGroup>()), ANIMATIONS_DURATION);
}

// Jumps to full opacity in one step, without a sequence to wait for.
void ExampleNavigationMenu::ShowInstantlyInternal() {
    Group().SetAlpha(1);
}

void ExampleNavigationMenu::HideInstantlyInternal() {
    Group().SetAlpha(0);
}

// The check covers a UI system that is not an ExampleUISystem, for which InjectDependencies stored
// null.
void ExampleNavigationMenu::OnGachaButtonClicked() {
    if (_uiSystem)
        _uiSystem->ShowGachaMenu();
}

void ExampleNavigationMenu::OnSalesButtonClicked() {
    if (_uiSystem)
        _uiSystem->ShowSalesMenu();
}

void ExampleNavigationMenu::OnHelpButtonClicked() {
    _helpSystem->ShowFAQS();
}

// Sends a fixed goal name, which has to match a goal known to the progress goals system.
void ExampleNavigationMenu::OnSendGoalButtonClicked() {
    _progressGoalsSystem->SendGoal("CORE_GOAL");
}

void ExampleNavigationMenu::OnSendVideoButtonClicked() {
    _progressGoalsSystem->SendAdViewed(0, "");
}

// Hands the work to the analytics provider; nothing is printed here.
void ExampleNavigationMenu::OnPrintAdditionalDataClicked() {
    _appsFlyerAnalyticsProvider->SetAdditionalData();
}

void ExampleNavigationMenu::OnWatchRewardedButtonClicked() {
    _videoAdSystem->ShowVideo("");
}

void ExampleNavigationMenu::OnWatchInterstitialButtonClicked() {
    _videoAdSystem->ShowInterstitial("");
}

// Works as a toggle: one tap shows the banner at the bottom, the next hides it. The state is asked
// of the ad system each time and not kept here, so a banner shown or hidden elsewhere does not
// upset the order.
void ExampleNavigationMenu::OnWatchBannerButtonClicked() {
    if (_videoAdSystem->IsShowingBanner())
        _videoAdSystem->HideBanner();
    else
        _videoAdSystem->ShowBanner("", Core::EBannerPosition::BOTTOM);
}

} // namespace Velkaro::TemplateGame
