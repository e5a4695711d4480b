/*
 * Declares a menu that pairs nine buttons with nine click handlers and keeps handles to the UI,
 * help, goal, ad and attribution services. The UI, help and goal systems have both an injected
 * field and a plain pointer, and InjectDependencies takes those same three as arguments. The
 * Internal overrides are the hooks through which the base Menu drives setup, event subscription,
 * and showing or hiding with or without an animation.
 */
#pragma once

#include "presentation/fwd.h"
#include "presentation/ui/menu.h"
#include "server/fwd.h"
#include "services/fwd.h"

namespace Velkaro::TemplateGame {

class ExampleUISystem;

/// Leads to the prize-draw and sales menus, and tries out ads, the help desk, progress goals and attribution data.
class ExampleNavigationMenu final : public Core::Menu {
public:
    static constexpr float ANIMATIONS_DURATION = 0.2f;

    static void Describe(Type<ExampleNavigationMenu>& type);

    void InjectDependencies(Core::UISystem* uiSystem, Core::IHelpSystem* helpSystem,
                            Core::IProgressGoalsSystem* progressGoalsSystem);

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    Sequence ShowInternal() override;
    Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;

    void OnInjected();
    // Returns pointers to Ref handles, not copies of them, so an entry is valid only while its
    // handle exists. A handle may itself be empty and needs its own test.
    std::vector<Ref<Core::ButtonBase>*> Buttons();

    void OnGachaButtonClicked();
    void OnSalesButtonClicked();
    void OnHelpButtonClicked();
    void OnSendGoalButtonClicked();
    void OnSendVideoButtonClicked();
    void OnPrintAdditionalDataClicked();
    void OnWatchRewardedButtonClicked();
    void OnWatchInterstitialButtonClicked();
    void OnWatchBannerButtonClicked();

    Ref<Core::ButtonBase> _gachaButton;
    Ref<Core::ButtonBase> _salesButton;
    Ref<Core::ButtonBase> _helpButton;
    Ref<Core::ButtonBase> _sendGoalButton;
    Ref<Core::ButtonBase> _sendVideoButton;
    Ref<Core::ButtonBase> _printAdditionalData;
    Ref<Core::ButtonBase> _watchRewardedButton;
    Ref<Core::ButtonBase> _watchInterstitialButton;
    Ref<Core::ButtonBase> _watchBannerButton;
    Injected<Core::AppsFlyerAnalyticsProvider> _appsFlyerAnalyticsProvider;
    Injected<Core::VideoAdSystem> _videoAdSystem;
    Injected<Core::UISystem> _injectedUiSystem;
    Injected<Core::IHelpSystem> _injectedHelpSystem;
    Injected<Core::IProgressGoalsSystem> _injectedProgressGoalsSystem;
    // Has the derived type, although InjectDependencies receives a Core::UISystem, so storing it
    // takes a downcast. This pointer and the two below start null and must be set before use.
    ExampleUISystem* _uiSystem = nullptr;
    Core::IHelpSystem* _helpSystem = nullptr;
    Core::IProgressGoalsSystem* _progressGoalsSystem = nullptr;
};

} // namespace Velkaro::TemplateGame
