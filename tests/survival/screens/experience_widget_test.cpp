/*
 * Checks that the experience shown leaves out what is still flying, and that the widget copes with
 * having no player. The test binds an economy and a fake characters system, loads the scene,
 * creates the model from the container and hands it to the widget.
 */
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"
#include "survival/screens/widgets/experience_widget.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;

TEST(ExperienceWidgetTest, CountsOnlyLandedExperienceAndShowsNothingWithoutAPlayer) {
    Journal journal;
    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    Container& container = engine.GetContainer();
    Testing::TestEconomy::Install(container, R"([{"resource": "xp", "initial": 120}])");
    container.Resolve<Prototype::IResourcesSystem>().Initialize();
    // Bound ahead of the Create call below, which builds the model from what the container holds.
    container.BindInstance(std::make_shared<FakeCharacters>(journal)).As<ICharactersSystem>();
    engine.LoadScene(R"(
- {name: Cache, ValueCacheSystem: {}}
- name: Experience
  RectTransform: {}
  ExperienceWidget: {expSlider: Bar, levelLabel: Level, weaponBack: Back, weaponIcon: Back/Icon}
  children:
    - {name: Bar, template: ui/slider}
    - {name: Level, RectTransform: {}, Label: {}}
    - name: Back
      RectTransform: {}
      Image: {}
      children: [{name: Icon, RectTransform: {}, Image: {}}]
)");
    const auto model = container.Create<ExperienceWidgetUIModel>();
    // Of the 120 owned, 50 are marked as still under way, so the model reports 70. The cache
    // instance comes from the scene's Cache object and is there only once the scene is loaded.
    Prototype::ValueCacheSystem::Instance()->AddValue("xp", 50);
    EXPECT_EQ(model->CurrentExperience(), 70);

    auto& widget = engine.Find<ExperienceWidget>("Experience");
    widget.SetData(model);
    // With no player to ask, level and next-level experience fall back to 0 and the weapon's
    // background is hidden.
    EXPECT_EQ(engine.Find<Label>("Level").Text(), "0");
    EXPECT_EQ(model->XPForNextLevl(), 0);
    EXPECT_FALSE(engine.Find("Back").IsActiveSelf());
}

} // namespace
} // namespace Velkaro::Drovane
