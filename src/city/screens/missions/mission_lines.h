/*
 * Declares the widgets for the lines of the mission menu, the small models they show, and the
 * pools that spawn them. Goal models point at the live goal, so refreshing a line is enough to
 * show progress. Reward and effect models are copies made when the lines are spawned, so a change
 * in the mission needs new lines.
 */
#pragma once

#include "city/progression/missions/mission_controller.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/widget_pool.h"

namespace Velkaro::Kelm {

// The lines of the mission menu.

class MissionsSystem;

/// The current mission's time left, as of the last tick.
class MissionTimerWidget final : public Prototype::BaseWidget {
public:
    static void Describe(Type<MissionTimerWidget>& type);

private:
    void TickInternal(float deltaTime) override;

    Ref<Label> _timeLeftLabel;
    // The whole second now on the label, or empty before the first write.
    std::optional<int> _shownSeconds;
    Injected<MissionsSystem> _missionsSystem;
};

struct MissionGoalWidgetModel {
    bool IsCompleted() const { return goal->IsCompleted(); }
    std::string Description() const { return goal->GetGoalDescription(); }

    // Shares ownership, so the goal stays alive as long as a line shows it. It must be set before
    // either method is called, as both dereference it.
    std::shared_ptr<const MissionGoalModel> goal;
};

class MissionGoalWidget final : public Prototype::BaseWidgetOf<MissionGoalWidgetModel> {
public:
    static void Describe(Type<MissionGoalWidget>& type);

private:
    // The parameter is unused because drawing reads through Model(). Setting data and refreshing
    // thus share one path.
    void SetDataInternal(const MissionGoalWidgetModel&) override { Refresh(); }
    void RefreshInternal() override;

    Ref<Label> _descriptionLabel;
    Ref<Image> _backgroundImage;
    std::shared_ptr<Sprite> _incompletedBackground;
    std::shared_ptr<Sprite> _completedBackground;
    Ref<Image> _progressIcon;
    std::shared_ptr<Sprite> _completedProgressIcon;
    std::shared_ptr<Sprite> _incompletedProgressIcon;
    Color _incompletedProgressColor;
    Color _completedProgressColor;
};

// Holds an id and an amount rather than finished text; the widget does the wording.
struct MissionRewardWidgetModel {
    /// In the order of the game data.
    static std::vector<MissionRewardWidgetModel> Of(const MissionController& mission);

    std::string rewardId;
    double rewardAmount = 0;
};

class MissionRewardWidget final : public Prototype::BaseWidgetOf<MissionRewardWidgetModel> {
public:
    static void Describe(Type<MissionRewardWidget>& type);

    // Takes the reward id in upper case.
    static constexpr std::string_view REWARD_LANGUAGE_FORMAT = "{0}_REWARD";
    static constexpr std::string_view REWARD_LANGUAGE_SHEET = "REWARDS";

private:
    void SetDataInternal(const MissionRewardWidgetModel& model) override;

    Ref<Label> _label;
};

struct MissionEffectWidgetModel {
    static constexpr std::string_view EFFECT_KEY_FORMAT = "EFFECT_{0}_DESC";

    static MissionEffectWidgetModel Of(const MissionEffect& effect);

    // Finished text, already localized, so the widget needs nothing from the effect.
    std::string description;
};

class MissionEffectWidget final : public Prototype::BaseWidgetOf<MissionEffectWidgetModel> {
public:
    static void Describe(Type<MissionEffectWidget>& type);

private:
    void SetDataInternal(const MissionEffectWidgetModel& model) override;

    Ref<Label> _effectDescription;
};

// These name the pool templates as classes of their own, which lets other headers forward-declare
// them and the type registry list them.
class MissionGoalWidgetPool final : public Prototype::WidgetPool<MissionGoalWidget, MissionGoalWidgetModel> {};
class MissionRewardWidgetPool final : public Prototype::WidgetPool<MissionRewardWidget, MissionRewardWidgetModel> {};
class MissionEffectWidgetPool final : public Prototype::WidgetPool<MissionEffectWidget, MissionEffectWidgetModel> {};

} // namespace Velkaro::Kelm
