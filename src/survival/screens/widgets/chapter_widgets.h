#pragma once

#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"

#include <memory>
#include <string>

namespace Velkaro::Drovane {

class ILevelsSystem;

/// The chapter of the level to play next, and how far into it the player is. Read afresh at every use.
class IChapterWidgetUIModel {
public:
    virtual ~IChapterWidgetUIModel() = default;

    /// The level's place in its chapter, from 1.
    virtual int ChapterLevel() const = 0;
    /// "3/8": the levels of the chapter won, of its levels.
    virtual std::string ChapterProgress() const = 0;
    virtual float ChapterProgressValue() const = 0;
    virtual std::string ChapterName() const = 0;
};

class ChapterWidgetUIModel final : public IChapterWidgetUIModel {
public:
    static constexpr std::string_view CHAPTERS_SHEET = "CHAPTERS";

    explicit ChapterWidgetUIModel(const ILevelsSystem& levelsSystem) : _levelsSystem(levelsSystem) {}

    int ChapterLevel() const override;
    std::string ChapterProgress() const override;
    float ChapterProgressValue() const override;
    std::string ChapterName() const override;
    /// Past the last level, every level of the last chapter counts as won.
    void GetChapterProgress(int& levelInChapter, int& chapterTotalLevels) const;

private:
    const ILevelsSystem& _levelsSystem;
};

/// The chapter's name and progress on the main menu.
class ChapterWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IChapterWidgetUIModel>> {
public:
    static void Describe(Type<ChapterWidget>& type);

private:
    void RefreshInternal() override;

    Ref<Label> _chapterNameLabel;
    Ref<Label> _chapterProgressLabel;
    Ref<Slider> _chapterProgressSlider;
};

} // namespace Velkaro::Drovane
