#pragma once

#include "engine/container/injected.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"
#include "modules/widgets/widget_pool.h"

#include <memory>
#include <string>

namespace Velkaro::Core {
class IAssetProvider;
}

namespace Velkaro::Drovane {

class ILevelsSystem;

/// One level of a chapter: whether it is won, or is the one to play.
class IChapterStageWidgetUIModel {
public:
    virtual ~IChapterStageWidgetUIModel() = default;

    virtual int Index() const = 0;
    virtual bool Completed() const = 0;
};

class ChapterStageWidgetUIModel final : public IChapterStageWidgetUIModel {
public:
    ChapterStageWidgetUIModel(int index, bool completed) : _index(index), _completed(completed) {}

    int Index() const override { return _index; }
    bool Completed() const override { return _completed; }

private:
    int _index;
    bool _completed;
};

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
    virtual std::shared_ptr<Sprite> ChapterIcon() const = 0;
    /// Made anew at each call: the stages before the level to play, and its own, are marked.
    virtual std::vector<std::shared_ptr<IChapterStageWidgetUIModel>> Stages() const = 0;
};

class ChapterWidgetUIModel final : public IChapterWidgetUIModel {
public:
    static constexpr std::string_view CHAPTERS_SHEET = "CHAPTERS";

    static void Describe(Type<ChapterWidgetUIModel>& type);

    explicit ChapterWidgetUIModel(const ILevelsSystem& levelsSystem) : _levelsSystem(levelsSystem) {}

    int ChapterLevel() const override;
    std::string ChapterProgress() const override;
    float ChapterProgressValue() const override;
    std::string ChapterName() const override;
    /// "icon_diorama_" and the chapter's icon in lower case.
    std::shared_ptr<Sprite> ChapterIcon() const override;
    std::vector<std::shared_ptr<IChapterStageWidgetUIModel>> Stages() const override;
    /// Past the last level, every level of the last chapter counts as won.
    void GetChapterProgress(int& levelInChapter, int& chapterTotalLevels) const;

private:
    Injected<Core::IAssetProvider> _assetProvider;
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

/// A mark for one level of the chapter, filled once it is won.
class ChapterStageWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IChapterStageWidgetUIModel>> {
public:
    static void Describe(Type<ChapterStageWidget>& type);

    void Refresh() override;

private:
    Ref<Image> _completedIcon;
};

class ChapterStageWidgetsPool
    : public Prototype::WidgetPool<ChapterStageWidget, std::shared_ptr<IChapterStageWidgetUIModel>> {};

/// The chapter with its picture and a mark for each of its levels.
class ChapterWidgetOLD : public Prototype::BaseWidgetOf<std::shared_ptr<IChapterWidgetUIModel>> {
public:
    static void Describe(Type<ChapterWidgetOLD>& type);

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void RefreshInternal() override;

    Ref<Label> _chapterProgressLabel;
    Ref<Label> _chapterNameLabel;
    Ref<Image> _chapterIcon;
    Ref<ChapterStageWidgetsPool> _stageWidgetsPool;
};

/// A consumable to take into the next level: its picture, how many are owned and whether it is chosen.
struct ConsumableInfoUIModel {
    std::shared_ptr<Sprite> icon;
    int amount = 0;
    bool selected = false;
};

class ConsumableInfoWidget : public Prototype::BaseWidgetOf<ConsumableInfoUIModel> {
public:
    static void Describe(Type<ConsumableInfoWidget>& type);

    bool IsSelectable() const { return Model().amount > 0; }

private:
    void SetDataInternal(const ConsumableInfoUIModel& model) override;
    void RefreshInternal() override;

    Ref<Image> _icon;
    Ref<SceneObject> _unselectedBackground;
    Ref<SceneObject> _selectedBackground;
    Ref<SceneObject> _selectedTab;
    Ref<SceneObject> _amountTab;
    Ref<Label> _amountLabel;
    Ref<SceneObject> _notEnoughTab;
};

/// The rewards of one streak tier, side by side.
struct AirdropInfoUIModel {
    std::vector<std::shared_ptr<Sprite>> consumablesIcons;
    std::vector<int> consumablesAmounts;
};

/// Shows the first two rewards of its tier.
class AirdropInfoWidget : public Prototype::BaseWidgetOf<AirdropInfoUIModel> {
public:
    static void Describe(Type<AirdropInfoWidget>& type);

private:
    void SetDataInternal(const AirdropInfoUIModel& model) override;
    void RefreshInternal() override;

    Ref<Image> _reward1Icon;
    Ref<Label> _reward1Label;
    Ref<SceneObject> _reward2Tab;
    Ref<Image> _reward2Icon;
    Ref<Label> _reward2Label;
};

} // namespace Velkaro::Drovane
