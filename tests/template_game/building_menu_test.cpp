/*
 * Presses the buttons of a building menu by calling its handlers, and reads the outcome from the
 * labels it writes. The menu is loaded beside the systems scene and works on the real building
 * system and balances. Results are read right after a call, with no frames run between, so a
 * handler must have written them before it returns.
 */
#include "engine/reflect/type_registry.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "presentation/types.h"
#include "systems/buildings/building_system.h"
#include "systems/objects/building.h"
#include "template_game/buildings/city_building_menu.h"
#include "template_game/types.h"
#include "tests/systems/support/systems_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::TemplateGame {
namespace {

constexpr const char* MenuScene = R"(
- name: Buildings
  template: ui/popup
  CityBuildingMenu:
    buildingsScroller: List
    buildingsCellViewTemplate: Cell
    templateIdDropdown: Template
    timeLeftLabel: Time
    statsLabel: Stats
    resultLabel: Result
    resourcesLabel: Resources
  children:
    - {name: List, template: ui/recycling_list}
    - {name: Template, template: ui/dropdown}
    - {name: Cell, template: ui/button, active: false, BuildingCellView: {text: Body/Caption}}
    - {name: Time, Label: {}}
    - {name: Stats, Label: {}}
    - {name: Result, Label: {}}
    - {name: Resources, Label: {}}
)";

class BuildingMenuTest : public testing::Test {
protected:
    BuildingMenuTest() {
        // The types come first, because the scene text names them. Loading is additive so that the
        // systems scene stays, from whose container Get resolves.
        Core::RegisterPresentationTypes(TypeRegistry::Global());
        RegisterTemplateGameTypes(TypeRegistry::Global());
        engine.LoadScene(MenuScene, LoadMode::Additive, "Menus");
        Menu().Initialize();
    }

    CityBuildingMenu& Menu() { return engine.Find<CityBuildingMenu>("Buildings"); }
    std::string Text(std::string_view label) { return std::string(engine.Find<Label>(label).Text()); }
    std::size_t BuildingCount() { return engine.Get<Core::BuildingSystem>().Buildings().size(); }

    Testing::SystemsEngine engine;
};

TEST_F(BuildingMenuTest, OperationsOnABuildingNeedOneSelected) {
    EXPECT_EQ(Text("Stats"), "NO BUILDING SELECTED");
    // The new player's data holds no amount of time; the game defines that resource, and it is
    // listed with 0.
    EXPECT_EQ(Text("Resources"), "gold: 1000, gems: 100, workers: 2, time: 0");
    const std::vector<void (CityBuildingMenu::*)()> operations{
        &CityBuildingMenu::OnBuildButtonClick,           &CityBuildingMenu::OnBuildInstantlyButtonClick,
        &CityBuildingMenu::OnCancelButtonClick,          &CityBuildingMenu::OnFinishBuildInstantlyButtonClick,
        &CityBuildingMenu::OnBoostProductionButtonClick, &CityBuildingMenu::OnCollectResourcesButtonClick};
    for (const auto operation : operations) {
        // Emptied each time, since all the operations give the same error and the text of one
        // would pass for the next.
        engine.Find<Label>("Result").SetText("");
        (Menu().*operation)();
        EXPECT_EQ(Text("Result"), "ERROR: NO BUILDING SELECTED");
    }
    EXPECT_EQ(Text("Resources"), "gold: 1000, gems: 100, workers: 2, time: 0");
}

TEST_F(BuildingMenuTest, CancellingAFirstConstructionTakesTheBuildingAway) {
    // The dropdown still stands on its first entry, the main building, which costs no gold. The
    // 900 below is therefore 1000 less the 100 of the MINE alone.
    Menu().OnCreateInstantlyButtonClick();
    ASSERT_EQ(Text("Result"), "SUCCESS");
    const std::size_t before = BuildingCount();
    engine.Find<Dropdown>("Template").SetValue(1);
    Menu().OnCreateButtonClick();
    ASSERT_EQ(Text("Result"), "SUCCESS");
    ASSERT_EQ(BuildingCount(), before + 1);
    EXPECT_TRUE(Text("Resources").starts_with("gold: 900, gems: 100,"));

    // The building created last is at the end of the list; level -1 marks a first construction
    // still running.
    Menu().SetSelectedBuilding(engine.Get<Core::BuildingSystem>().Buildings().back());
    EXPECT_TRUE(Text("Stats").ends_with("template: MINE, level: -1"));
    Menu().OnCancelButtonClick();
    EXPECT_EQ(Text("Result"), "SUCCESS");
    // With its building gone the menu must drop the selection too, or it would go on pointing at a
    // removed building.
    EXPECT_EQ(Text("Stats"), "NO BUILDING SELECTED");
    EXPECT_EQ(BuildingCount(), before);
}

} // namespace
} // namespace Velkaro::TemplateGame
