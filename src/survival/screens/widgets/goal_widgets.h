#pragma once

#include "engine/animation/fwd.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/widget_pool.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velkaro::Drovane {

class Goal;
class IGoalsService;

/// One goal line. `Goal` is the live goal, so the line always reads its current count and description.
class IGoalWidgetUIModel {
public:
    virtual ~IGoalWidgetUIModel() = default;

    virtual const std::shared_ptr<Goal>& GetGoal() const = 0;
    virtual const std::string& UniqueID() const = 0;
    virtual const std::shared_ptr<Sprite>& Icon() const = 0;
    /// The name of the goal's type.
    virtual const std::string& QuestType() const = 0;
    /// The remaining amount as text, when the model was made.
    virtual const std::string& QuestAmount() const = 0;
    virtual std::uint32_t Amount() const = 0;
};

struct GoalWidgetUIModel final : IGoalWidgetUIModel {
    const std::shared_ptr<Goal>& GetGoal() const override { return goal; }
    const std::string& UniqueID() const override { return uniqueID; }
    const std::shared_ptr<Sprite>& Icon() const override { return icon; }
    const std::string& QuestType() const override { return questType; }
    const std::string& QuestAmount() const override { return questAmount; }
    std::uint32_t Amount() const override { return amount; }

    std::shared_ptr<Goal> goal;
    std::string uniqueID;
    std::shared_ptr<Sprite> icon;
    std::string questType;
    std::string questAmount;
    std::uint32_t amount = 0;
};

/// The level's active goals and its timer.
class IGoalsWidgetUIModel {
public:
    virtual ~IGoalsWidgetUIModel() = default;

    /// Seconds; 0 without goals.
    virtual float GoalsRemainingTime() const = 0;
    /// A new list at every call, of the active goals in the group's order.
    virtual std::vector<std::shared_ptr<IGoalWidgetUIModel>> GenerateGoalsWidgets() const = 0;
};

class GoalsWidgetUIModel final : public IGoalsWidgetUIModel {
public:
    static void Describe(Type<GoalsWidgetUIModel>& type);

    float GoalsRemainingTime() const override;
    /// Each goal's icon is its kind's, or that of the character a kill goal counts.
    std::vector<std::shared_ptr<IGoalWidgetUIModel>> GenerateGoalsWidgets() const override;

private:
    Injected<IGoalsService> _goalsService;
};

/// A goal's line: its icon and description. It bounces when the text changes and celebrates its completion once.
class GoalWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IGoalWidgetUIModel>> {
public:
    static void Describe(Type<GoalWidget>& type);

    void Show();
    void Hide();
    /// Once.
    void Complete();
    void Refresh() override;
    bool IsCompleted() const { return _isCompleted; }

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SetDataInternal(const std::shared_ptr<IGoalWidgetUIModel>& model) override;

    Ref<Image> _icon;
    Ref<Label> _targetLabel;
    Ref<FeedbackPlayer> _appearFeedback;
    Ref<FeedbackPlayer> _refreshFeedback;
    Ref<FeedbackPlayer> _completedFeedback;
    bool _isCompleted = false;
};

class GoalWidgetsPool : public Prototype::WidgetPool<GoalWidget, std::shared_ptr<IGoalWidgetUIModel>> {
public:
    /// Where the list stands in the world: the middle of its container.
    Vec3 TargetPosition() const;
};

/// The goals of the level in play, one line per goal that keeps its line across refreshes, and the time left.
class GoalsWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IGoalsWidgetUIModel>> {
public:
    static void Describe(Type<GoalsWidget>& type);

    /// Matches the lines to the active goals by their unique ids: new goals get a line, gone ones lose theirs.
    void Refresh() override;
    /// The line of that goal; nothing when none has it.
    void RefreshGoal(const std::string& uniqueID);
    /// Where the experience of a completed goal flies from.
    Vec3 XPTargetPosition() const;
    /// In the order they were spawned.
    std::vector<GoalWidget*> GoalWidgets() const;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;

    Ref<Label> _timerLabel;
    Ref<GoalWidgetsPool> _goalWidgetsPool;
    /// The timer turns this colour for its last seconds; the label's own colour otherwise.
    std::optional<Color> _timerWarningColor;
    float _timerWarningSeconds = 10;
    std::optional<Color> _timerColor;
};

} // namespace Velkaro::Drovane
