/*
 * Declares the menu for the current mission. Its content is rebuilt before each showing, while the
 * public RefreshGoals updates an open menu as goals progress. The child widgets and pools are
 * scene references, and the systems it asks or commands are injected.
 */
#pragma once

#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/menus/menu.h"

namespace Velkaro::Kelm {

// Names are enough here, since the class holds these types through Ref and Injected or takes them
// by reference.
class MissionController;
class MissionEffectWidgetPool;
class MissionGoalWidgetPool;
class MissionRewardWidgetPool;
class MissionTimerWidget;

class MissionsSystem;
class MissionsUseCases;
class UISystem;

/// The current mission's story, timer, goals, rewards and effects. Showing it accepts a waiting offer.
class MissionMenu final : public Prototype::Menu {
public:
    static void Describe(Type<MissionMenu>& type);

    /// The goals and the claim button.
    void RefreshGoals();

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void TickInternal(float deltaTime) override;
    // Only adds lines, so the pools must be empty beforehand.
    void SpawnLines(const MissionController& mission);
    void OnClaimButtonClicked();

    Ref<Image> _illustration;
    Ref<SceneObject> _crisisContent;
    Ref<SceneObject> _failureContent;
    Ref<Label> _missionDescription;
    Ref<MissionTimerWidget> _missionTimer;
    Ref<MissionGoalWidgetPool> _goalsPool;
    Ref<MissionRewardWidgetPool> _rewardsPool;
    Ref<Prototype::BasicButton> _claimButton;
    Ref<SceneObject> _noneEffect;
    Ref<MissionEffectWidgetPool> _effectsPool;
    Injected<MissionsSystem> _missionsSystem;
    Injected<MissionsUseCases> _missionsUseCases;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
