#pragma once

#include "city/screens/missions/mission_lines.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

class MissionsSystem;

/// The missions system, as the widget words it. Texts and lists are empty without a current mission, or without a
/// missions system.
class MissionWidgetModel {
public:
    MissionWidgetModel() = default;
    explicit MissionWidgetModel(const MissionsSystem& missions) : _missions(&missions) {}

    bool HasMission() const;
    bool IsMissionAvailable() const;
    bool CanClaim() const;
    bool IsCrisis() const;
    std::string MissionName() const;
    std::string MissionDescription() const;
    MissionModel::GoalList Goals() const;
    /// A ticked or crossed line for each goal.
    std::string GoalsText() const;
    std::string RemainingTime() const;
    std::vector<MissionRewardWidgetModel> Rewards() const;

private:
    const MissionController* Current() const;
    std::string TextOfCurrent(const std::string& keySuffix) const;
    static std::string GenerateGoalText(const MissionGoalModel& goal);

    const MissionsSystem* _missions = nullptr;
};

/// Announces, follows and offers to claim a mission. It belongs to no menu: whoever drives the missions refreshes it.
class MissionWidget final : public Prototype::BaseWidgetOf<MissionWidgetModel> {
public:
    static void Describe(Type<MissionWidget>& type);

    void Show(float duration) { FadeTo(true, duration); }
    void Hide(float duration) { FadeTo(false, duration); }

private:
    void InitializeInternal() override;
    void RefreshInternal() override;
    void FadeTo(bool isVisible, float duration);

    Ref<CanvasGroup> _canvasGroup;
    Injected<MissionsSystem> _missions;
    bool _isVisible = false;
};

class UISystem;

/// A face of the mission widget, whose button opens the mission menu.
class MissionWidgetState : public Prototype::BaseWidgetState {
public:
    static void Describe(Type<MissionWidgetState>& type);

    bool ShouldBeActive(Prototype::BaseWidget& widget) final;
    void Refresh(Prototype::BaseWidget& widget) final;

private:
    virtual bool AppliesTo(const MissionWidgetModel& model) const = 0;
    virtual void Draw(const MissionWidgetModel& /*model*/) {}

    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void OnButtonClicked();

    Ref<Prototype::BasicButton> _button;
    Injected<UISystem> _uiSystem;
};

class MissionWidgetNewState final : public MissionWidgetState {
private:
    bool AppliesTo(const MissionWidgetModel& model) const override { return model.IsMissionAvailable(); }
};

class MissionWidgetInProgressState final : public MissionWidgetState {
public:
    static void Describe(Type<MissionWidgetInProgressState>& type);

private:
    bool AppliesTo(const MissionWidgetModel& model) const override { return model.HasMission() && !model.CanClaim(); }
    void Draw(const MissionWidgetModel& model) override;

    Ref<Label> _missionNameText;
    Ref<Label> _missionSubtitleText;
    Ref<Label> _missionProgressText;
};

class MissionWidgetCompletedState final : public MissionWidgetState {
private:
    bool AppliesTo(const MissionWidgetModel& model) const override { return model.CanClaim(); }
};

} // namespace Velkaro::Kelm
