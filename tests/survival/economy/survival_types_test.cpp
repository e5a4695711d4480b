/*
 * Pins the text and number forms of the survival enums and the mappings between consumables,
 * resources and attribute ids. The checks compare plain values without an engine or a container,
 * so they share no state and can run in any order.
 */
#include "survival/characters/enemies/enemy_type.h"
#include "survival/economy/consumables/consumable_type.h"
#include "survival/economy/traps/trap_types.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

// The data names these kinds by text and by number, and both have gaps.
TEST(SurvivalTypes, EnumerationsWithGapsReadAndWriteTheirNamesBothWays) {
    EXPECT_EQ(EnumName(eConsumable::WOOD), "WOOD");
    EXPECT_EQ(static_cast<int>(eConsumable::WOOD), 100);
    EXPECT_EQ(ParseEnum<eConsumable>("MEAT"), eConsumable::MEAT);
    // 99 falls in a gap of the enum, just below WOOD at 100, so the number itself comes back as
    // text.
    EXPECT_EQ(EnumName(static_cast<eConsumable>(99)), "99");
    EXPECT_EQ(ParseEnum<eTrap>("JAW"), eTrap::JAW);
    EXPECT_EQ(static_cast<int>(eTrap::JAW), 1);
    // Names are matched with their case: JAW is found above, while jaw gives no value instead of a
    // default enumerator.
    EXPECT_EQ(ParseEnum<eTrap>("jaw"), std::nullopt);
    EXPECT_EQ(EnumName(eEnemyType::TUTORIAL_RABBIT), "TUTORIAL_RABBIT");
}

TEST(SurvivalTypes, ResourcesAreFoundByTheirExactNames) {
    EXPECT_EQ(ResourcesUtils::ToResource("wood"), eResource::wood);
    EXPECT_EQ(ResourcesUtils::ToResource("Wood"), eResource::none);
    EXPECT_EQ(ResourcesUtils::ToResourceFromAttributeId("scraps_GENERATION"), eResource::scraps);
    EXPECT_EQ(ResourcesUtils::ToAttributeGenerationID(eResource::food), "food_GENERATION");
    EXPECT_TRUE(ResourcesUtils::IsConsumable(eResource::chronometer));
    EXPECT_TRUE(ResourcesUtils::IsConsumable(eResource::energy_drink));
    EXPECT_FALSE(ResourcesUtils::IsConsumable(eResource::wood));
}

TEST(SurvivalTypes, ConsumablesCountAsTheirResources) {
    using namespace ConsumableTypes;
    EXPECT_EQ(ToResource(eConsumable::BULLET_TIME), eResource::sand_clock);
    EXPECT_EQ(ToResource(eConsumable::MONEY_BIG), eResource::money);
    EXPECT_EQ(ToResource(eConsumable::MP5), eResource::none);
    EXPECT_EQ(ToResource(eConsumable::MEAT), eResource::food);
    EXPECT_EQ(ToConsumable(eResource::scraps), eConsumable::SCRAPS);
    // The two mappings are not inverses. MEAT counts as food, but food maps back to WOOD, so a
    // round trip from MEAT ends at another consumable.
    EXPECT_EQ(ToConsumable(eResource::food), eConsumable::WOOD);
    EXPECT_TRUE(IsLevelResourceConsumable(eConsumable::WOOD));
    EXPECT_TRUE(IsLevelResourceConsumable(eConsumable::MEAT));
    EXPECT_FALSE(IsLevelResourceConsumable(eConsumable::RANDOM_WEAPON));
    EXPECT_TRUE(EnemyUtils::IsAnimal(eEnemyType::TUTORIAL_RABBIT));
    EXPECT_FALSE(EnemyUtils::IsAnimal(eEnemyType::ZOMBIE_FAST));
}

} // namespace
} // namespace Velkaro::Drovane
