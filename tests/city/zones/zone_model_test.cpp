/*
 * Checks the numbers that a zone model and an attribute work out, without a running city. Each
 * zone case parses a small JSON text into a static model, wraps it in a model set to one level,
 * and compares tiers, building times and prices with figures worked out by hand. The attribute
 * cases add modifiers to a base of 10 and read the value back.
 */
#include "city/simulation/attributes/attribute.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zone_model.h"
#include "engine/reflect/codec.h"

#include <gtest/gtest.h>

namespace Velkaro::Kelm {
namespace {

KelmZoneModel ModelOf(std::string_view data, int level, int instanceIndex = 0) {
    KelmZoneModel model(FromJson<std::shared_ptr<KelmZoneStaticModel>>(Json::Parse(data)), instanceIndex);
    model.SetLevel(level);
    return model;
}

TEST(ZoneModel, ClimbsThroughItsTiers) {
    // The tiers end at levels 1, 5 and 10, so the next one begins a level later, at 2 and 6, and
    // the last tier answers with its own end, 10. Progress runs from a tier's first level to its
    // last: level 4 in the tier from 2 to 5 gives (4 - 2) / (5 - 2) = 2/3.
    const struct {
        int level, tier, levelToNextTier;
        bool needsBuilding, hasLeveling;
        float progress;
        int buildingTime;
    } steps[] = {{0, 0, 2, true, false, 0, 10},       {1, 0, 2, true, false, 1, 20}, {2, 1, 6, false, true, 0, 30},
                 {4, 1, 6, false, true, 2 / 3.f, 30}, {5, 1, 6, true, true, 1, 30},  {10, 2, 10, false, true, 1, 30}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.level);
        const KelmZoneModel model =
            ModelOf(R"({"maxLevelByTier": [1, 5, 10], "buildProduction": [10, 20, 30]})", step.level);
        EXPECT_EQ(model.Tier(), step.tier);
        EXPECT_EQ(model.LevelToNextTier(), step.levelToNextTier);
        EXPECT_EQ(model.NextLevelNeedsBuilding(), step.needsBuilding);
        EXPECT_EQ(model.HasLeveling(), step.hasLeveling);
        EXPECT_FLOAT_EQ(model.LevelingProgress(), step.progress);
        EXPECT_EQ(model.TotalBuildingTime(), step.buildingTime);
        EXPECT_EQ(model.IsAtMaxLevel(), step.level == 10);
    }
}

TEST(ZoneModel, OnlyTimedBuildsHaveRoundedPrices) {
    const auto price = [](int level, int instanceIndex) {
        return ModelOf(R"({"maxLevelByTier": [1, 5, 10], "pricePerTier": [1000, 98765], "priceLinearAdd": 0.5,
                           "priceExponentialGrowth": 1.2, "levelUpBase": 10.25, "levelUpGrowth": 3,
                           "levelUpPriceLinearAdd": 1})",
                       level, instanceIndex)
            .LevelUpPrices()
            .at(eResource::MONEY);
    };
    // Levels 0, 1 and 5 are followed by a timed build, whose price is cut to round figures: 98765
    // becomes 98000. Level 3 lies inside a tier and keeps its fraction: 10.25 * 3^3 = 276.75.
    EXPECT_EQ(price(0, 0), 1000);
    EXPECT_EQ(price(0, 2), 2400);
    EXPECT_EQ(price(1, 0), 98000);
    EXPECT_EQ(price(5, 0), 98000) << "the last price stands for the missing one";
    EXPECT_EQ(price(3, 0), 276.75);
    EXPECT_EQ(price(3, 2), 553.5);
}

TEST(ZoneModel, PricesAreWorkedOutAgainAfterEachStep) {
    KelmZoneModel model = ModelOf(R"({"maxLevelByTier": [1, 5, 10], "pricePerTier": [1000, 98765], "levelUpBase": 10.25,
                                      "levelUpGrowth": 3, "levelUpPriceLinearAdd": 1})",
                                  3);
    const auto price = [&] { return model.LevelUpPrices().at(eResource::MONEY); };
    EXPECT_EQ(price(), 276.75);
    model.SetLevel(4);
    EXPECT_EQ(price(), 830.25);
    model.SetInstanceIndex(2);
    EXPECT_EQ(price(), 1660.5);
    model.SetLevel(5);
    EXPECT_EQ(price(), 98000) << "the step into the next tier is a timed build";
}

TEST(Attribute, AppliesModifiersByKindWhateverOrderTheyCameIn) {
    using enum eAttributeModifierType;
    // The second case gives (10 + 5) * 1.5 * 2 = 45. Plain percentages compound, 10 * 1.5 * 1.5,
    // while base percentages add up, 10 + 5 + 5. The last is ((10 * 3 - 2.5) - 1) * 0.5 = 13.25.
    const std::pair<std::vector<std::pair<eAttributeModifierType, double>>, double> cases[] = {
        {{}, 10},
        {{{MULTIPLIER, 2}, {ADD_PERCENTAGE, 0.5}, {ADD_FLAT, 5}}, 45},
        {{{ADD_PERCENTAGE, 0.5}, {ADD_PERCENTAGE, 0.5}}, 22.5},
        {{{ADD_BASE_PERCENTAGE, 0.5}, {ADD_BASE_PERCENTAGE, 0.5}}, 20},
        {{{SUBSTRACT_PERCENTAGE, 0.5}, {SUBSTRACT_FLAT, 1}, {SUBSTRACT_BASE_PERCENTAGE, 0.25}, {BASE_MULTIPLIER, 3}},
         13.25},
    };
    for (const auto& [modifiers, expected] : cases) {
        Attribute attribute("A", 10);
        // The running count gives each modifier a source of its own; under a shared one they would
        // replace each other.
        for (const auto& [type, value] : modifiers)
            attribute.AddModifier(
                std::make_shared<AttributeModifier>(std::to_string(attribute.Modifiers().size()), type, value));
        EXPECT_EQ(attribute.Value(), expected);
    }

    Attribute attribute("A", 10);
    attribute.AddModifier(std::make_shared<AttributeModifier>("source", ADD_FLAT, 1));
    // The same source again replaces the flat 1, so the value is 10 * 3 = 30 and not 33.
    attribute.AddModifier(std::make_shared<AttributeModifier>("source", MULTIPLIER, 3));
    EXPECT_EQ(attribute.Value(), 30);
    attribute.RemoveModifier("source");
    EXPECT_EQ(attribute.Value(), 10);
}

} // namespace
} // namespace Velkaro::Kelm
