#pragma once

#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/menus/menu.h"
#include "modules/widgets/widget_pool.h"

namespace Velkaro::Kelm {

struct ProsperityRewardWidgetModel {
    std::shared_ptr<Sprite> icon;
    /// A resource's name.
    std::string reward;
    std::string amount;
};

class ProsperitySystem;

/// The rewards of one level, in the order of its row.
struct ProsperityRewardsMenuModel {
    ProsperityRewardsMenuModel() = default;
    ProsperityRewardsMenuModel(const ProsperitySystem& prosperity, int reachedLevel);

    int level = 0;
    std::string title;
    std::vector<ProsperityRewardWidgetModel> widgets;
};

/// One reward, on the background of its kind.
class ProsperityRewardWidget : public Prototype::BaseWidgetOf<ProsperityRewardWidgetModel> {
public:
    static void Describe(Type<ProsperityRewardWidget>& type);

    /// On the screen.
    Vec2 Position() const;

protected:
    void SetDataInternal(const ProsperityRewardWidgetModel& model) override;

private:
    Ref<SceneObject> _tabResource;
    Ref<SceneObject> _tabGems;
    Ref<SceneObject> _tabInnovation;
    Ref<SceneObject> _tabInnovationFront;
    Ref<Image> _sprite;
    Ref<Label> _amountLabel;
};

class ProsperityRewardWidgetPool : public Prototype::WidgetPool<ProsperityRewardWidget, ProsperityRewardWidgetModel> {};

class ProsperityUseCases;
class UISystem;

/// Lists the rewards of a prosperity level. Its close button claims them, and it closes when they have landed.
class ProsperityRewardsMenu : public Prototype::Menu {
public:
    static void Describe(Type<ProsperityRewardsMenu>& type);

    /// Seconds after which a claim ends, landed or not.
    static constexpr float TIME_LIMIT_FLYING_RESOURCES = 4;

    /// `onComplete` runs once no level is left to claim. Without one, that of an earlier level stays.
    /// A claim under way keeps its level: the stack offers the next one when this menu has closed.
    void SetData(int level, Action<> onComplete = {});
    void OnCloseButtonClicked() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PostHide() override;

private:
    void OnFlightDone(int claim);
    Routine TimeLimit();
    void FinishClaim();

    Ref<Label> _titleLabel;
    Ref<ProsperityRewardWidgetPool> _pool;
    Action<> _onComplete;
    ProsperityRewardsMenuModel _model;
    RoutineHandle _timeLimitRoutine;
    bool _canClaim = false;
    int _flightsLeft = 0;
    /// Numbers the claim under way, so that the late flights of an earlier one are known as such.
    int _claimsFinished = 0;
    Injected<ProsperityUseCases> _prosperityUseCases;
    Injected<ProsperitySystem> _prosperitySystem;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
