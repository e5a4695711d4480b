#pragma once

#include "engine/ui/fwd.h"
#include "modules/menus/menu.h"
#include "services/fwd.h"

namespace Velkaro::Kelm {

class IGameAwayService;
class VideoButton;

/// What the welcome-back menu says of the time away.
struct WelcomeBackMenuModel {
    /// In seconds.
    static double MaxAwayTime();
    static std::string AwayMaxLabel();
    float AwayProgress() const;
    std::string AwayProgressLabel() const;
    /// Each gain with its icon. Prosperity is paid without being shown.
    std::string Reward() const;

    std::shared_ptr<Core::IAwaySimulationResult> result;
};

/// Shows what the city made while the player was away, doubles it for a video, and pays it on closing.
class WelcomeBackMenu : public Prototype::Menu {
public:
    static void Describe(Type<WelcomeBackMenu>& type);

    /// `onComplete` runs after the claim, as the menu starts to close.
    void SetData(std::shared_ptr<Core::IAwaySimulationResult> result, Action<> onComplete);
    const WelcomeBackMenuModel& Model() const { return _model; }

    void OnCloseButtonClicked() override;
    void Refresh() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    /// Not in the tick: the city, and with it the stack, rests until this menu is closed.
    void OnUpdate() override;
    void OnVideoWatched();

    Injected<IGameAwayService> _awayService;
    Ref<Slider> _awayProgress;
    Ref<Label> _awayProgressLabel;
    Ref<Label> _awayMaxLabel;
    Ref<Label> _rewardLabel;
    Ref<VideoButton> _x2Button;
    Ref<SceneObject> _x2AppliedTab;
    Action<> _onComplete;
    WelcomeBackMenuModel _model;
};

} // namespace Velkaro::Kelm
