/*
 * Builds the end-of-level lines from the goals and the money cache, and writes one such line into
 * a widget. The service turns each figure into finished text and wraps it with an icon and a
 * localized label in a model; the widget only copies the three parts to the screen. The service's
 * dependencies are optional, and a missing one costs its lines or icons but not the rest.
 */
#include "survival/screens/widgets/task_stat_widgets.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kernel/format/time_texts.h"
#include "presentation/assets/asset_provider.h"
#include "survival/economy/money_cache/money_cache.h"
#include "survival/world/goals/goals.h"

namespace Velkaro::Drovane {

void TaskStatsUIService::Describe(Type<TaskStatsUIService>& type) {
    type.InjectOptional<&TaskStatsUIService::_assetProvider>();
    type.InjectOptional<&TaskStatsUIService::_goalsService>();
    type.InjectOptional<&TaskStatsUIService::_moneyCacheSystem>();
}

std::shared_ptr<ITaskStatWidgetUIModel> TaskStatsUIService::Make(std::string_view iconName, std::string_view labelKey,
                                                                 std::string amount) const {
    // Without an asset provider the icon is null, and the line is still made with its texts.
    std::shared_ptr<Sprite> icon =
        _assetProvider ? _assetProvider->ProvideResourceByName<Sprite>(std::string(iconName)) : nullptr;
    return std::make_shared<TaskStatWidgetUIModel>(std::move(icon), Localization::Get(labelKey, UI_SHEET),
                                                   std::move(amount));
}

std::vector<std::shared_ptr<ITaskStatWidgetUIModel>> TaskStatsUIService::GetTaskStatModels() const {
    std::vector<std::shared_ptr<ITaskStatWidgetUIModel>> models;
    // The order of the blocks below is the order of the lines. Without a group both the enemies
    // and the time line are left out, but gold can still appear.
    const GoalsGroup* group = _goalsService ? _goalsService->CurrentGoalsGroup() : nullptr;
    if (group && group->EnemiesKilled > 0)
        models.push_back(Make("PictoIcon_Skull", "UI_ENEMIES_DEFEATED_LABEL", std::to_string(group->EnemiesKilled)));
    if (const int gold = _moneyCacheSystem ? _moneyCacheSystem->Cache() : 0; gold > 0)
        models.push_back(Make("PictoIcon_Coin", "UI_GOLD_FOUND_LABEL", std::to_string(gold)));
    if (group) {
        // A group is only found through the goals service, so the service needs no second check
        // here. With a limit of 120 and 45.5 remaining, 74.5 is spent; with a limit of 60 and 75
        // remaining the result is -15, and the line is left out.
        const float spent = static_cast<float>(group->TimeLimit) - _goalsService->RemainingTime();
        if (spent > 0)
            models.push_back(Make("PictoIcon_Timer", "UI_TIME_SPENT_LABEL", Core::ToShortReadableTime(spent)));
    }
    return models;
}

void TaskStatWidget::Describe(Type<TaskStatWidget>& type) {
    type.Field<&TaskStatWidget::_statIcon>("statIcon");
    type.Field<&TaskStatWidget::_statLabel>("statLabel");
    type.Field<&TaskStatWidget::_statAmount>("statAmount");
}

void TaskStatWidget::SetDataInternal(const std::shared_ptr<ITaskStatWidgetUIModel>& model) {
    // A null model leaves the widget showing what it had before.
    if (!model)
        return;
    if (_statIcon)
        _statIcon->SetSprite(model->Icon());
    if (_statLabel)
        _statLabel->SetText(model->StatText());
    if (_statAmount)
        _statAmount->SetText(model->StatAmount());
}

} // namespace Velkaro::Drovane
