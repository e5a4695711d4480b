/*
 * Turns a global level, counted across the chapters in order, into a chapter and a place within
 * it. ChaptersRepository builds the model from the game data, and the model's lookups go through
 * the one overload that walks the chapters. Totals are summed anew on each call.
 */
#include "survival/world/chapters/chapters.h"

#include "engine/reflect/type.h"
#include "survival/world/root/drovane_game_static_model.h"

namespace Velkaro::Drovane {

void ChapterStaticModel::Describe(Type<ChapterStaticModel>& type) {
    type.Field<&ChapterStaticModel::_id>("key-id");
    type.Field<&ChapterStaticModel::_chapterName>("chapter_name");
    type.Field<&ChapterStaticModel::_chapterIcon>("chapter_icon");
    type.Field<&ChapterStaticModel::_chapterLevels>("chapter_levels");
}

std::shared_ptr<IChapterStaticModel> ChaptersStaticModel::GetChapterByLevel(int globalLevel) const {
    int chapterLevel = 0;
    return GetChapterByLevel(globalLevel, chapterLevel);
}

int ChaptersStaticModel::GetChapterLevelByGlobalLevel(int globalLevel) const {
    int chapterLevel = 0;
    GetChapterByLevel(globalLevel, chapterLevel);
    return chapterLevel;
}

std::shared_ptr<IChapterStaticModel> ChaptersStaticModel::GetChapterByLevel(int globalLevel, int& chapterLevel) const {
    // Set first so that, without chapters, the caller gets the level back unchanged along with
    // null.
    chapterLevel = globalLevel;
    if (_chapters.empty())
        return nullptr;
    if (IsMaxLevel(globalLevel)) {
        const std::shared_ptr<IChapterStaticModel>& last = _chapters.nth(_chapters.size() - 1)->second;
        chapterLevel = last->Levels();
        return last;
    }
    int before = 0;
    for (const auto& [id, chapter] : _chapters) {
        // With chapters of 10 and 15 levels, level 10 is still place 10 of the first. Level 12
        // fails 10 >= 12, then passes 25 >= 12 with before at 10, giving place 2. Level 26 was
        // caught above as place 15 of the last.
        if (before + chapter->Levels() >= globalLevel) {
            chapterLevel = globalLevel - before;
            return chapter;
        }
        before += chapter->Levels();
    }
    return nullptr;
}

int ChaptersStaticModel::GetMaxLevels() const {
    int levels = 0;
    for (const auto& [id, chapter] : _chapters)
        levels += chapter->Levels();
    return levels;
}

void ChaptersRepository::Describe(Type<ChaptersRepository>& type) {
    type.Inject<&ChaptersRepository::_gameStaticModel>();
}

std::shared_ptr<IChaptersStaticModel> ChaptersRepository::GetChaptersStaticModel() {
    IChaptersStaticModel::Map chapters;
    // Empty entries are left out because the model calls Levels() on each chapter without a test.
    for (const auto& [id, chapter] : _gameStaticModel->chapters)
        if (chapter)
            chapters[id] = chapter;
    return std::make_shared<ChaptersStaticModel>(std::move(chapters));
}

} // namespace Velkaro::Drovane
