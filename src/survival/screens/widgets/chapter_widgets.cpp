#include "survival/screens/widgets/chapter_widgets.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "survival/world/chapters/chapters.h"
#include "survival/world/levels/levels_ports.h"

namespace Velkaro::Drovane {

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

} // namespace Velkaro::Drovane
