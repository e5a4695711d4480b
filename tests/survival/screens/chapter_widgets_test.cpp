/*
 * Checks chapter progress derived from a running level number, and a consumable card that switches
 * its child objects by amount and selection. The first test puts a fake levels system with two
 * chapters behind a model and reads the model again after each change of level. The second loads a
 * small scene and, after each SetData, lists which children are active.
 */
#include "engine/ui/label.h"
#include "survival/screens/widgets/chapter_widgets.h"
#include "survival/world/chapters/chapters.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;

struct Chapter : IChapterStaticModel {
    Chapter(std::string name, int levels) : name(std::move(name)), levels(levels) {}

    // Id, name and icon return the same string, so a chapter's id ("FIRST") differs from the key
    // it is stored under in the map below ("first").
    const std::string& Id() const override { return name; }
    const std::string& Name() const override { return name; }
    const std::string& Icon() const override { return name; }
    int Levels() const override { return levels; }

    std::string name;
    int levels;
};

/// Levels over two chapters of 10 and 8.
struct ChapteredLevels : FakeLevels {
    using FakeLevels::FakeLevels;

    const IChaptersStaticModel* ChaptersStaticModel() const override { return &chapters; }

    Drovane::ChaptersStaticModel chapters{IChaptersStaticModel::Map{
        {"first", std::make_shared<Chapter>("FIRST", 10)}, {"second", std::make_shared<Chapter>("SECOND", 8)}}};
};

TEST(ChapterWidgetModelTest, ProgressCountsTheLevelsOfTheChapterWon) {
    Journal journal;
    ChapteredLevels levels(journal);
    const ChapterWidgetUIModel model(levels);
    struct Case {
        int level;
        std::string progress;
        float value;
        int marked;
    };
    // Level 14 is the 4th of the second chapter, after the 10 of the first: 3 of 8 are won, 0.375,
    // yet 4 stages are marked because the current one counts as well. Level 30 lies beyond the 18
    // levels there are and stays at the last chapter, full.
    for (const Case& expected : {Case{1, "0/10", 0, 1}, Case{14, "3/8", 0.375f, 4}, Case{30, "8/8", 1, 8}}) {
        // The model was built before this change, so it has to ask the levels system on each call
        // instead of keeping a number.
        levels.level = expected.level;
        EXPECT_EQ(model.ChapterProgress(), expected.progress) << expected.level;
        EXPECT_FLOAT_EQ(model.ChapterProgressValue(), expected.value) << expected.level;
        const auto stages = model.Stages();
        EXPECT_EQ(std::ranges::count_if(stages, [](const auto& stage) { return stage->Completed(); }), expected.marked)
            << expected.level;
    }
}

TEST(ChapterWidgetModelTest, AConsumableCardShowsWhatIsOwnedOrThatNoneIs) {
    Testing::ModulesEngine engine{[](TypeRegistry& types) { types.Add<ConsumableInfoWidget>(); }};
    engine.LoadScene(R"(
- name: Card
  RectTransform: {}
  ConsumableInfoWidget:
    {unselectedBackground: Off, selectedBackground: On, selectedTab: Tick, amountTab: Amount, amountLabel: Amount,
     notEnoughTab: None}
  children: [{name: Off}, {name: On}, {name: Tick}, {name: Amount, RectTransform: {}, Label: {}}, {name: None}]
)");
    auto& card = engine.Find<ConsumableInfoWidget>("Card");
    // Names are joined in the order of this list, so the expected strings below must follow it.
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"Off", "On", "Tick", "Amount", "None"})
            if (engine.Find(name).IsActiveSelf())
                names += std::string(names.empty() ? "" : " ") + name;
        return names;
    };
    card.SetData({.amount = 0});
    EXPECT_EQ(shown(), "Off None");
    EXPECT_FALSE(card.IsSelectable());
    card.SetData({.amount = 3});
    EXPECT_EQ(shown(), "Off Amount");
    EXPECT_EQ(engine.Find<Label>("Amount").Text(), "3");
    // Selecting swaps the background and puts the tick in place of the amount, although 3 are
    // still owned.
    card.SetData({.amount = 3, .selected = true});
    EXPECT_EQ(shown(), "On Tick");
}

} // namespace
} // namespace Velkaro::Drovane
