/*
 * Turns the player's current level into a chapter name, icon, progress and stage marks, and writes
 * these, along with consumable and reward data, into UI elements. ChapterWidgetUIModel looks the
 * chapter up anew from the levels system on each call and keeps no result, so a widget shows new
 * progress only once it is refreshed. Missing chapter data becomes an empty string, a null sprite,
 * an empty list or zero rather than an error. The widgets test their element references before
 * use, so a layout may leave some out.
 */
#include "survival/screens/widgets/chapter_widgets.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "presentation/assets/asset_provider.h"
#include "survival/world/chapters/chapters.h"
#include "survival/world/levels/levels_ports.h"

#include <algorithm>

namespace Velkaro::Drovane {

void ChapterWidgetUIModel::Describe(Type<ChapterWidgetUIModel>& type) {
    type.InjectOptional<&ChapterWidgetUIModel::_assetProvider>();
}

std::shared_ptr<Sprite> ChapterWidgetUIModel::ChapterIcon() const {
    const IChaptersStaticModel* chapters = _levelsSystem.ChaptersStaticModel();
    const std::shared_ptr<IChapterStaticModel> chapter =
        chapters ? chapters->GetChapterByLevel(_levelsSystem.CurrentLevel()) : nullptr;
    if (!chapter || !_assetProvider)
        return nullptr;
    std::string icon = chapter->Icon();
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold. An icon named "Forest" asks for
    // "icon_diorama_forest".
    std::ranges::transform(icon, icon.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return _assetProvider->ProvideResourceByName<Sprite>("icon_diorama_" + icon);
}

std::vector<std::shared_ptr<IChapterStageWidgetUIModel>> ChapterWidgetUIModel::Stages() const {
    const IChaptersStaticModel* chapters = _levelsSystem.ChaptersStaticModel();
    const std::shared_ptr<IChapterStaticModel> chapter =
        chapters ? chapters->GetChapterByLevel(_levelsSystem.CurrentLevel()) : nullptr;
    std::vector<std::shared_ptr<IChapterStageWidgetUIModel>> stages;
    if (!chapter)
        return stages;
    const int chapterLevel = ChapterLevel();
    // Indexes run from 0 and ChapterLevel from 1, so the comparison also marks the level about to
    // be played: at level 3 of 5, indexes 0, 1 and 2 are completed while 3 and 4 are not.
    // GetChapterProgress, by contrast, leaves that level out of its count.
    for (int index = 0; index < chapter->Levels(); ++index)
        stages.push_back(std::make_shared<ChapterStageWidgetUIModel>(index, index < chapterLevel));
    return stages;
}

// Both results are zeroed first, so each early return leaves 0 of 0, which the callers turn into
// "0/0" and a value of 0.
void ChapterWidgetUIModel::GetChapterProgress(int& levelInChapter, int& chapterTotalLevels) const {
    levelInChapter = 0;
    chapterTotalLevels = 0;
    const IChaptersStaticModel* chapters = _levelsSystem.ChaptersStaticModel();
    if (!chapters)
        return;
    const int current = _levelsSystem.CurrentLevel();
    int position = 0;
    const std::shared_ptr<IChapterStaticModel> chapter = chapters->GetChapterByLevel(current, position);
    if (!chapter)
        return;
    chapterTotalLevels = chapter->Levels();
    // The level in play is not won yet, so one is taken off: position 3 in a chapter of 8 gives 2,
    // shown as "2/8" with a slider value of 0.25. Where IsMaxLevel holds, the full count is used
    // and the value is 1.
    levelInChapter = chapters->IsMaxLevel(current) ? chapterTotalLevels : position - 1;
}

int ChapterWidgetUIModel::ChapterLevel() const {
    const IChaptersStaticModel* chapters = _levelsSystem.ChaptersStaticModel();
    return chapters ? chapters->GetChapterLevelByGlobalLevel(_levelsSystem.CurrentLevel()) : 0;
}

std::string ChapterWidgetUIModel::ChapterProgress() const {
    int levelInChapter = 0, total = 0;
    GetChapterProgress(levelInChapter, total);
    return fmt::format("{}/{}", levelInChapter, total);
}

float ChapterWidgetUIModel::ChapterProgressValue() const {
    int levelInChapter = 0, total = 0;
    GetChapterProgress(levelInChapter, total);
    // The test keeps a missing or empty chapter from dividing by zero, and the casts keep the
    // division from truncating to 0 in integers.
    return total > 0 ? static_cast<float>(levelInChapter) / static_cast<float>(total) : 0.0f;
}

std::string ChapterWidgetUIModel::ChapterName() const {
    const IChaptersStaticModel* chapters = _levelsSystem.ChaptersStaticModel();
    const std::shared_ptr<IChapterStaticModel> chapter =
        chapters ? chapters->GetChapterByLevel(_levelsSystem.CurrentLevel()) : nullptr;
    return chapter ? Localization::Get("CHAPTER_" + chapter->Name(), CHAPTERS_SHEET) : std::string();
}

void ChapterWidget::Describe(Type<ChapterWidget>& type) {
    type.Field<&ChapterWidget::_chapterNameLabel>("chapterNameLabel");
    type.Field<&ChapterWidget::_chapterProgressLabel>("chapterProgressLabel");
    type.Field<&ChapterWidget::_chapterProgressSlider>("chapterProgressSlider");
}

void ChapterWidget::RefreshInternal() {
    const IChapterWidgetUIModel& model = *Model();
    if (_chapterNameLabel)
        _chapterNameLabel->SetText(model.ChapterName());
    if (_chapterProgressLabel)
        _chapterProgressLabel->SetText(model.ChapterProgress());
    if (_chapterProgressSlider)
        _chapterProgressSlider->SetValue(model.ChapterProgressValue());
}

void ChapterStageWidget::Describe(Type<ChapterStageWidget>& type) {
    type.Field<&ChapterStageWidget::_completedIcon>("completedIcon");
}

// Overrides the public Refresh instead of RefreshInternal, so it checks for a model itself before
// reading Completed.
void ChapterStageWidget::Refresh() {
    BaseWidgetOf::Refresh();
    if (HasModel() && _completedIcon)
        _completedIcon->Owner().SetActive(Model()->Completed());
}

void ChapterWidgetOLD::Describe(Type<ChapterWidgetOLD>& type) {
    type.Field<&ChapterWidgetOLD::_chapterProgressLabel>("chapterProgressLabel");
    type.Field<&ChapterWidgetOLD::_chapterNameLabel>("chapterNameLabel");
    type.Field<&ChapterWidgetOLD::_chapterIcon>("chapterIcon");
    type.Field<&ChapterWidgetOLD::_stageWidgetsPool>("stageWidgetsPool");
}

void ChapterWidgetOLD::InitializeInternal() {
    if (_stageWidgetsPool)
        _stageWidgetsPool->Initialize();
}

void ChapterWidgetOLD::DisposeInternal() {
    if (_stageWidgetsPool)
        _stageWidgetsPool->Dispose();
}

void ChapterWidgetOLD::RefreshInternal() {
    const IChapterWidgetUIModel& model = *Model();
    if (_chapterNameLabel)
        _chapterNameLabel->SetText(model.ChapterName());
    if (_chapterIcon)
        _chapterIcon->SetSprite(model.ChapterIcon());
    if (_chapterProgressLabel)
        _chapterProgressLabel->SetText(model.ChapterProgress());
    if (!_stageWidgetsPool)
        return;
    // Old marks are removed before new ones are spawned, since chapters can differ in length and
    // leftovers would add to the count.
    _stageWidgetsPool->DespawnWidgets();
    _stageWidgetsPool->SpawnWidgets(model.Stages());
    _stageWidgetsPool->RefreshWidgets();
}

void ConsumableInfoWidget::Describe(Type<ConsumableInfoWidget>& type) {
    type.Field<&ConsumableInfoWidget::_icon>("icon");
    type.Field<&ConsumableInfoWidget::_unselectedBackground>("unselectedBackground");
    type.Field<&ConsumableInfoWidget::_selectedBackground>("selectedBackground");
    type.Field<&ConsumableInfoWidget::_selectedTab>("selectedTab");
    type.Field<&ConsumableInfoWidget::_amountTab>("amountTab");
    type.Field<&ConsumableInfoWidget::_amountLabel>("amountLabel");
    type.Field<&ConsumableInfoWidget::_notEnoughTab>("notEnoughTab");
}

// The argument goes unused because RefreshInternal reads the data through Model(), which must
// already return the new value here.
void ConsumableInfoWidget::SetDataInternal(const ConsumableInfoUIModel& /*model*/) {
    Refresh();
}

void ConsumableInfoWidget::RefreshInternal() {
    const auto show = [](const Ref<SceneObject>& object, bool active) {
        if (object)
            object->SetActive(active);
    };
    const ConsumableInfoUIModel& model = Model();
    if (_icon)
        _icon->SetSprite(model.icon);
    // Both branches set all five objects, so a widget that is given new data keeps nothing from
    // its former state. Selection wins over the amount: the amount and not-enough tabs are both
    // hidden.
    if (model.selected) {
        show(_notEnoughTab, false);
        show(_amountTab, false);
        show(_unselectedBackground, false);
        show(_selectedBackground, true);
        show(_selectedTab, true);
        return;
    }
    show(_unselectedBackground, true);
    show(_selectedBackground, false);
    show(_selectedTab, false);
    // Exactly one of the two tabs shows: an amount of 0 or less gives the not-enough tab, while 3
    // gives the amount tab with "3".
    show(_notEnoughTab, model.amount <= 0);
    show(_amountTab, model.amount > 0);
    if (model.amount > 0 && _amountLabel)
        _amountLabel->SetText(std::to_string(model.amount));
}

void AirdropInfoWidget::Describe(Type<AirdropInfoWidget>& type) {
    type.Field<&AirdropInfoWidget::_reward1Icon>("reward1Icon");
    type.Field<&AirdropInfoWidget::_reward1Label>("reward1Label");
    type.Field<&AirdropInfoWidget::_reward2Tab>("reward2Tab");
    type.Field<&AirdropInfoWidget::_reward2Icon>("reward2Icon");
    type.Field<&AirdropInfoWidget::_reward2Label>("reward2Label");
}

void AirdropInfoWidget::SetDataInternal(const AirdropInfoUIModel& /*model*/) {
    Refresh();
}

void AirdropInfoWidget::RefreshInternal() {
    const AirdropInfoUIModel& model = Model();
    // Icons and amounts are paired by index and the shorter list decides, so 3 icons with 1 amount
    // count as one reward and no index runs past either list.
    const std::size_t rewards = std::min(model.consumablesIcons.size(), model.consumablesAmounts.size());
    if (rewards == 0)
        return;
    if (_reward1Icon)
        _reward1Icon->SetSprite(model.consumablesIcons[0]);
    if (_reward1Label)
        _reward1Label->SetText(std::to_string(model.consumablesAmounts[0]));
    if (_reward2Tab)
        _reward2Tab->SetActive(rewards > 1);
    if (rewards < 2)
        return;
    if (_reward2Icon)
        _reward2Icon->SetSprite(model.consumablesIcons[1]);
    if (_reward2Label)
        _reward2Label->SetText(std::to_string(model.consumablesAmounts[1]));
}

} // namespace Velkaro::Drovane
