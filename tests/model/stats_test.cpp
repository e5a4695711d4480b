/*
 * Checks how a Stat builds its current value from a base through the Character, Equipped and
 * Modified layers, and how it tells observers. Modifiers are parsed from text: a plain number is
 * added, while "*" and "%" add a share. Lockers wrap a stat to keep it within limits, and
 * StatsCollection passes modifiers on by stat type.
 */
#include "model/stats/stat_lockers.h"
#include "model/stats/stats_collection.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using enum EStatValueType;
using testing::ElementsAre;

std::shared_ptr<StatModifier> Modifier(std::string_view text, EStatValueType layer = Modified, bool permanent = false) {
    return StatModifierFactory::Parse(text, StatType::HP, permanent, false, layer);
}

std::shared_ptr<Stat> Health(float value) {
    return std::make_shared<Stat>(StatType::HP, value);
}

struct Watcher : Object {
    Action<float> Observer() {
        return {this, [this](float value) { seen.push_back(value); }};
    }

    std::vector<float> seen;
};

TEST(Stat, LayersBuildOnEachOtherAndObserversHearOnlyResults) {
    Stat stat(StatType::HP, 100);
    const auto sword = Modifier("*0.5", Equipped);
    stat.AddModifier(Modifier("%10", Equipped));
    Watcher watcher;
    stat.SubscribeOnValueChange(watcher.Observer());

    // "*0.5" raises the base from 100 to 150 and "%10" then works on that, giving 165, although it
    // was added first. With 200 below, the result is 330, and 220 once the sword is gone. The
    // second delete changes nothing and is not announced.
    stat.AddModifier(sword);
    EXPECT_EQ(stat.GetBaseValue(), 150);
    stat.SetValue(Character, 200);
    stat.DeleteModifier(sword);
    stat.DeleteModifier(sword);
    EXPECT_THAT(watcher.seen, ElementsAre(110, 165, 330, 220));
}

TEST(Stat, RoundedPercentagesRoundHalfToEven) {
    // 12.5 becomes 12 and 17.5 becomes 18; rounding halves up would give 13 for the first.
    for (const auto& [base, expected] : {std::pair{10.0f, 12.0f}, {14.0f, 18.0f}}) {
        Stat stat(StatType::HP, base);
        const auto modifier = StatModifierFactory::Parse("%25", StatType::HP, false, true, Modified);
        stat.AddModifier(modifier);
        EXPECT_EQ(stat.GetCurrentValue(), expected);
        stat.DeleteModifier(modifier);
        EXPECT_EQ(stat.GetCurrentValue(), base);
    }
}

TEST(Stat, ClearingALayerUndoesItsModifiersButNotPermanentOnes) {
    Stat stat(StatType::HP, 100);
    stat.AddModifier(Modifier("20", Equipped));
    stat.AddModifier(Modifier("5"));
    stat.AddModifier(Modifier("-30", Modified, true));
    stat.ClearModifiers(Modified);
    EXPECT_EQ(stat.GetCurrentValue(), 90);
    // Clearing Modified took 95 to 90 and kept the permanent -30. Clearing the layer below ends at
    // 100, not 70, so the -30 is gone as well.
    stat.ClearModifiers(Equipped);
    EXPECT_EQ(stat.GetCurrentValue(), 100);
}

TEST(Stat, EachLinkerCountsOnceAndCanBeCleared) {
    Stat stat(StatType::HP, 100);
    // Half of 15 counts as 7, not 7.5: the base is 100 + 7 + 7 = 114, and the two Modified linkers
    // make it 128. The explicit recalculations must not add them again.
    for (const EStatValueType layer : {Character, Equipped, Modified, Modified})
        stat.AddLinker(std::make_shared<RatioBasedLinker>(Health(15), layer, 0.5f));
    stat.CalculateModifiedValue();
    stat.CalculateEquippedValue();
    EXPECT_EQ(stat.GetBaseValue(), 114);
    EXPECT_EQ(stat.GetCurrentValue(), 128);
    stat.ClearLinkers();
    EXPECT_EQ(stat.GetCurrentValue(), 100);
}

TEST(Stat, EverySubscriberHearsADecrease) {
    Stat stat(StatType::HP, 100);
    stat.SetModifiedValue(90);
    Watcher first;
    Watcher second;
    // The first observer is handed the earlier drop to 90 on subscribing; the second is not. The
    // rise to 95 is silent.
    stat.OnValueDecreased(first.Observer());
    stat.OnValueDecreased(second.Observer());
    stat.AddToModifiedValue(5);
    stat.SubstractFromModifiedValue(2);
    EXPECT_THAT(first.seen, ElementsAre(90, 93));
    EXPECT_THAT(second.seen, ElementsAre(93));
}

TEST(StatLockers, StopAtTheLimitAndUndoWhatTheyReallyAdded) {
    for (const auto& [text, expected] :
         {std::pair{"5", 55}, {"80", 100}, {"*0.6", 100}, {"*-0.6", 0}, {"-80", 0}, {"%80", 130}}) {
        const auto stat = Health(100);
        stat->SetModifiedValue(50);
        MaxAndMinStatLockerDecorator locked(stat);
        const auto modifier = Modifier(text);
        locked.AddModifier(modifier);
        EXPECT_FLOAT_EQ(locked.GetCurrentValue(), expected) << text;
        // Removal takes back what was really added. "80" was cut to 50 at the limit, so
        // subtracting the full 80 would end at 20. "%80" is not cut at 100: 50 plus 80 percent of
        // 100 is 130.
        locked.DeleteModifier(modifier);
        EXPECT_FLOAT_EQ(locked.GetCurrentValue(), 50) << text;
    }

    MinStatLockerDecorator floored(Health(100), 10);
    floored.AddModifier(Modifier("50"));
    floored.AddModifier(Modifier("-145"));
    EXPECT_EQ(floored.GetCurrentValue(), 10);
}

TEST(StatsCollection, RoutesModifiersByTypeAndIgnoresTheRest) {
    StatsCollection stats({Health(100)});
    // "*x" cannot be parsed and MAX_HP is not in the collection. Neither stops the "5" from being
    // applied, and the absent stat reads as 0, not 7.
    stats.AddModifierList({Modifier("5"), Modifier("*x"),
                           StatModifierFactory::CreateSubModifier(StatType::MAX_HP, "", 7, false, Modified)});
    EXPECT_EQ(stats.GetStat(EnumBaseType::Parse<StatType>("hp"))->GetCurrentValue(), 105);
    EXPECT_EQ(stats.GetStat(StatType::MAX_HP)->GetCurrentValue(), 0);
    EXPECT_THROW(StatsCollection({Health(1), Health(2)}), Error);
}

} // namespace
} // namespace Velkaro::Core
