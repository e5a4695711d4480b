/*
 * Exercises the hexagonal map from its index arithmetic up to touch input: cells, regions,
 * restrictions, placement, villagers and the two draggable cameras. Most tests start a CityEngine,
 * act through a use case or a simulated finger, run the clock so that timers and menus can finish,
 * and then read the scene back. Systems are reached through their shared instances, so they belong
 * to the city that is running at the time. The cells {2, 2} and {0, 4} recur: the first is
 * occupied from the start, the second holds a forest.
 */
#include "city/screens/kit/ui_system.h"
#include "city/simulation/features/feature_labels.h"
#include "city/simulation/features/features_use_cases.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/regions/regions_system.h"
#include "city/simulation/selection/camera_drag_controller.h"
#include "city/simulation/selection/camera_movement.h"
#include "city/simulation/selection/select_system.h"
#include "city/simulation/villagers/villager_brain.h"
#include "city/simulation/villagers/villager_controller.h"
#include "city/simulation/villagers/villagers_system.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/navigation/path_grid.h"
#include "engine/render/camera.h"
#include "engine/scene/pose.h"
#include "engine/window/screen.h"
#include "modules/camera/camera_service.h"
#include "tests/city/support/city_engine.h"
#include "tests/engine/support/test_finger.h"

#include <gmock/gmock.h>

#include "city/simulation/grid/cell_performance_view.h"
#include "city/simulation/grid/cells_performance_service.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/placement/placeholder_use_cases.h"
#include "modules/camera/camera_bounds.h"
#include "presentation/scripts/txt_event_service.h"

#include <gtest/gtest.h>

namespace Velkaro::Kelm {

namespace {

using Testing::CityEngine;
using Testing::TestFinger;
using Cells = std::vector<Vec2Int>;

CellController& CellAt(Vec2Int index) {
    return *Ref(GridSystem::Instance()->GetCell(index));
}

// The point depends on where the main camera stands now, so it has to be computed anew once the
// camera has moved.
Vec2 OnScreen(Vec2Int index) {
    return Camera::Main()->WorldToScreenPoint(CellAt(index).WorldPosition());
}

// Asks only for the feature's own switch, not whether its parents are active. The cell must have a
// feature.
bool ShowsFeature(Vec2Int index) {
    return CellAt(index).Feature()->Owner().IsActiveSelf();
}

// Throws when the cell has no marker, so a missing marker fails the test at the lookup. The tests
// look a marker up afresh after each move of the ghost instead of keeping the reference.
const CellPerformanceModel& MarkerAt(Vec2Int index) {
    for (const auto& model : CellsPerformanceService::Instance()->CurrentCells())
        if (model->Cell().Index() == index)
            return *model;
    throw std::out_of_range("No marker on " + GridUtils::ToText(index));
}

TEST(GridUtils, ListsNeighboursInOrder) {
    EXPECT_EQ(GridUtils::GetAdjacentCells({2, 2}, 1), (Cells{{1, 2}, {1, 3}, {1, 1}, {2, 3}, {2, 1}, {3, 2}}));
    // Rows are staggered. From an even row the cells above and below have x - 1 and x, from an odd
    // one x and x + 1, and row -1 has to count as odd.
    EXPECT_EQ(GridUtils::GetAdjacentCells({0, -1}, 1), (Cells{{-1, -1}, {0, 0}, {0, -2}, {1, 0}, {1, -2}, {1, -1}}));
    // Range 0 gives the cell itself, while the lists for range 1 leave the centre out.
    EXPECT_EQ(GridUtils::GetAdjacentCells({4, 5}, 0), (Cells{{4, 5}}));
    for (int range = 0; range <= 3; ++range) {
        const Cells near = GridUtils::GetAdjacentCells({2, 3}, range);
        // IsAdjacent and the list must give the same answer at each range. Comparing the count
        // with 1 also catches a cell that is listed twice.
        for (const Vec2Int& cell : GridUtils::GetAdjacentCells({2, 2}, 5))
            EXPECT_EQ(GridUtils::IsAdjacent({2, 3}, cell, range), std::ranges::count(near, cell) == 1);
    }
}

TEST(Grid, APointBelongsToTheHexagonAroundIt) {
    CityEngine city;
    const GridSystem& grid = *GridSystem::Instance();
    for (const Vec2Int& index : Cells{{0, 0}, {3, 1}, {-2, -3}})
        for (int corner = 0; corner < 6; ++corner) {
            const Vec3 center = grid.FromCellIndexToWorldPosition(index);
            // The corners are the points of a hexagon farthest from its centre, so they show a
            // wrong shape or wrong rounding first. At 0.98 the point is just inside, at 1.02 it
            // already belongs to another cell. The index {-2, -3} covers negative coordinates.
            EXPECT_EQ(grid.FromWorldToCellIndex(GridSystem::CalculateCornerWorldPosition(center, 0.98f, corner)),
                      index);
            EXPECT_NE(grid.FromWorldToCellIndex(GridSystem::CalculateCornerWorldPosition(center, 1.02f, corner)),
                      index);
        }
}

TEST(Grid, ALockedRegionIsVeiledAndClosedUntilItOpens) {
    CityEngine city;
    const CellController& cell = CellAt({6, 2});
    // Four signs of a locked region have to agree: the cell's view is hidden, the veil is shown,
    // building is refused and villagers cannot walk there. Opening the region must turn all four
    // round.
    EXPECT_FALSE(cell.View()->Owner().IsActiveSelf());
    EXPECT_TRUE(city.Find("Region_2").Children().front()->IsActiveSelf());
    EXPECT_FALSE(GridUseCases::Instance()->IsZoneAllowed({6, 2}, "FARM"));
    EXPECT_FALSE(city.Find<PathGrid>("Paths").IsWalkable(cell.WorldPosition()));

    RegionsUseCases::Instance()->UnlockRegion(2);
    // Unlocking only starts the timer; the run carries the city past its end.
    city.Run(4.5);
    EXPECT_TRUE(cell.View()->Owner().IsActiveSelf());
    EXPECT_FALSE(city.Find("Region_2").Children().front()->IsActiveSelf());
    EXPECT_TRUE(GridUseCases::Instance()->IsZoneAllowed({6, 2}, "FARM"));
    EXPECT_TRUE(city.Find<PathGrid>("Paths").IsWalkable(cell.WorldPosition()));
}

TEST(Grid, EntriesOfARestrictionAreAlternativesAndRowsAddUp) {
    CityEngine city({.gameData = R"({"features": {"forest": {"id": "forest", "group": "TREES"}}, "restrictions": {
        "a": {"id": "a", "zone": "FARM", "cellTypes": ["River", "plain"], "adjacentFeatureTypes": ["trees"]},
        "b": {"id": "b", "zone": "MARKET", "adjacentBuildingTypes": ["TOWNHALL"]},
        "c": {"id": "c", "zone": "MARKET", "adjacentBuildingTypes": ["FARM"], "adjacentCellTypes": ["desert"]},
        "d": {"id": "d", "zone": "HOUSING"}}})"});
    const auto valid = [](const char* zone) { return GridUseCases::Instance()->GetValidCellsForZone(zone, {0, 0}); };
    // An unknown type is logged and skipped, and the rest of its row still applies. The valid
    // entry counts despite its spelling: "River" and "trees" match whatever their case.
    EXPECT_TRUE(city.log.Contains("unknown cell type \"plain\""));
    // One matching entry is enough within a row. {0, 3}, {0, 5} and {1, 4} lie beside the forest
    // on {0, 4}, while {5, 0} qualifies by its own type.
    EXPECT_EQ(valid("FARM"), (Cells{{0, 3}, {0, 5}, {1, 4}, {5, 0}}));
    // Both MARKET rows must hold. The town hall satisfies the first, but without a farm no cell
    // satisfies the second as well.
    EXPECT_EQ(valid("MARKET"), Cells{});
    city.Build("FARM", {0, 3});
    // These two cells touch both the town hall on {2, 2} and the new farm on {0, 3}.
    EXPECT_EQ(valid("MARKET"), (Cells{{1, 2}, {1, 3}}));
    // A row without entries allows no cell, and for TOWNHALL, which has no row here, the list is
    // empty too.
    EXPECT_EQ(valid("HOUSING"), Cells{});
    EXPECT_EQ(valid("TOWNHALL"), Cells{});
}

TEST(Grid, ATapClaimsProsperityBeforeItOpensTheZoneAndHeedsTheFilter) {
    CityEngine city;
    TestFinger finger(city);
    city.Build("HOUSING", {2, 3}).KelmModel().SetProsperityToClaim(7);
    city.Run(1);
    // While the lock is on, only the named cell answers a tap. The prosperity on {2, 3} therefore
    // stays unclaimed, and the tap on {1, 3} gets through.
    SelectSystem::Instance()->Lock("CellView_(1,3)");
    finger.Tap(OnScreen({2, 3}));
    EXPECT_EQ(city.Amount(eResource::PROSPERITY), 0);
    finger.Tap(OnScreen({1, 3}));
    EXPECT_TRUE(city.Resolve<Core::ITxtEventService>().HasBeenFired("CELL_CLICK_1_3"));

    SelectSystem::Instance()->Unlock();
    // Forgets the sounds of the earlier taps, so the one expected below must come from the claim.
    city.Sounds().played.clear();
    finger.Tap(OnScreen({2, 3}));
    EXPECT_EQ(city.Amount(eResource::PROSPERITY), 7);
    EXPECT_THAT(city.Sounds().played, testing::Contains("ui_win_resource"));
    EXPECT_TRUE(UISystem::Instance()->IsOnMainMenu());
    // The first tap was used up by the claim and left the main menu in place. With nothing left to
    // claim, the second one opens the zone's screen.
    finger.Tap(OnScreen({2, 3}));
    city.Run(1);
    EXPECT_FALSE(UISystem::Instance()->IsOnMainMenu());
}

TEST(Grid, FeatureLabelsLeaveNoneBehindWhenShownWhileFading) {
    CityEngine city;
    GridFeaturesController& labels = *GridFeaturesController::Instance();
    // After 0.1 seconds the old label is still fading when the second pass shows labels again, and
    // there must still be just one. The 0.5 seconds then let the last one finish.
    for (const double pause : {0.1, 0.5}) {
        labels.ShowWorldFeatureInfoWidgets();
        EXPECT_EQ(Scenes::FindComponents<WorldFeatureInfoWidget>().size(), 1u);
        labels.HideWorldFeatureInfoWidgets();
        city.Run(pause);
    }
    EXPECT_TRUE(Scenes::FindComponents<WorldFeatureInfoWidget>().empty());
}

TEST(Placement, TheGhostIsDraggedTappedAndPaidFor) {
    CityEngine city({.gameData = R"({"globals": {"PLACEHOLDER_PRO": {"id": "PLACEHOLDER_PRO", "value": "true"}}})"});
    TestFinger finger(city);
    const PlaceholderSystem& placeholder = *PlaceholderSystem::Instance();
    PlaceholderUseCases::Instance()->StartAddOperation("MARKET");
    city.Run(1);
    const Vec2Int start = placeholder.CurrentIndex();
    // The ghost picks its own first cell, which is expected to touch the town hall. The later
    // steps start from there and not from a fixed index.
    ASSERT_TRUE(GridUtils::IsAdjacent({2, 2}, start, 1));

    finger.Press(OnScreen(start));
    finger.MoveBy(OnScreen({2, 2}) - OnScreen(start), 10);
    EXPECT_EQ(placeholder.CurrentIndex(), Vec2Int(2, 2));
    // An occupied cell still takes the ghost, but its marker says that it cannot be built on.
    EXPECT_EQ(MarkerAt({2, 2}).ViewSate(), CellPerformanceModel::eCellViewState::INVALID);
    // While the finger drags the ghost the camera must stay put, or the map would slide away under
    // it.
    EXPECT_FALSE(Prototype::CameraService::Instance()->WorldCamera().EnableMovement);
    // It lifts over the placement menu.
    finger.MoveBy(Vec2(Screen::Width() / 2, 100) - OnScreen({2, 2}));
    finger.Release();
    // Movement has to come back even when the finger is lifted over a menu, otherwise the map
    // would stay frozen.
    EXPECT_TRUE(Prototype::CameraService::Instance()->WorldCamera().EnableMovement);

    // This tap brings the ghost to the cell. The second one hits the ghost itself and must do no
    // more than click.
    finger.Tap(OnScreen({2, 4}));
    city.Sounds().played.clear();
    finger.Tap(OnScreen({2, 4}));
    EXPECT_THAT(city.Sounds().played, testing::ElementsAre("ui_click")) << "the ghost answers a tap where it stands";
    // Unlike the occupied {2, 2}, this cell is refused outright, so the ghost stays where it was.
    PlaceholderSystem::Instance()->MovePlaceholder({6, 4});
    EXPECT_EQ(placeholder.CurrentIndex(), Vec2Int(2, 4));
    finger.Tap("OkButton");
    ASSERT_TRUE(city.ZoneAt({2, 4}));
    // The city starts with 1000 money and the market costs 100, taken only when the placement is
    // accepted.
    EXPECT_EQ(city.Amount(eResource::MONEY), 900);
    EXPECT_FALSE(placeholder.IsActive());
    EXPECT_FALSE(CellsPerformanceService::Instance()->IsShowingPerformanceOnCells());
}

TEST(Placement, AMoveCanBeCancelledAcceptedOrQuit) {
    CityEngine city;
    const std::string id = city.Build("FARM", {0, 4}).UniqueId();
    const auto moveTo = [&](Vec2Int index) {
        // The wait before the operation lets the previous one finish, and the wait after it lets
        // the menu with its buttons appear.
        city.Run(1);
        PlaceholderUseCases::Instance()->StartMoveOperation("FARM", id);
        PlaceholderSystem::Instance()->MovePlaceholder(index);
        city.Run(1);
    };
    moveTo({1, 4});
    // The farm had covered the forest on its cell; while its ghost stands elsewhere the forest is
    // seen again. Cancelling must cover it once more and uncover the feature on {1, 4}.
    EXPECT_TRUE(ShowsFeature({0, 4}));
    TestFinger(city).Tap("CancelButton");
    EXPECT_TRUE(city.ZoneAt({0, 4}));
    EXPECT_FALSE(ShowsFeature({0, 4}));
    EXPECT_TRUE(ShowsFeature({1, 4}));

    city.Relaunch();
    moveTo({1, 4});
    // Quits in the middle of a move, with neither button pressed. The farm must be back on its old
    // cell, so an open move may not be saved as done. The id read at the start still has to find
    // the farm after a relaunch.
    city.Relaunch();
    ASSERT_TRUE(city.ZoneAt({0, 4}));

    moveTo({4, 4});
    TestFinger(city).Tap("OkButton");
    city.Run(0.1);
    EXPECT_TRUE(city.ZoneAt({4, 4}));
    EXPECT_TRUE(ShowsFeature({0, 4}));
    // An accepted move must free the old cell for walking as well as block the new one, or
    // villagers would go round an empty cell.
    EXPECT_TRUE(city.Find<PathGrid>("Paths").IsWalkable(CellAt({0, 4}).WorldPosition()));
    EXPECT_FALSE(city.Find<PathGrid>("Paths").IsWalkable(CellAt({4, 4}).WorldPosition()));
}

TEST(Placement, MarkersShowWhoDrawsOnAFeature) {
    using enum CellPerformanceModel::eCellPerformanceState;
    CityEngine city({.gameData = R"({"zoneBonuses": {"B": {"id": "B", "zone": "MARKET", "bonusScopeType": "ADJACENT",
        "bonusElementType": "FEATURE", "bonusElementSubtype": "FOREST", "attributeToModify": "MONEY_GENERATION",
        "attributeModifierType": "ADD_FLAT", "modifierValues": [3]}}})"});
    // The market makes 10 by itself. {1, 4} touches the forest on {0, 4} and gets the flat 3 on
    // top, whereas {3, 4} does not touch it and stays at 10.
    EXPECT_EQ(GridUseCases::Instance()->GetPreviewZoneAttributesInCell({1, 4}, "MARKET").at(0)->Value(), 13);
    EXPECT_EQ(GridUseCases::Instance()->GetPreviewZoneAttributesInCell({3, 4}, "MARKET").at(0)->Value(), 10);

    PlaceholderUseCases::Instance()->StartAddOperation("MARKET");
    EXPECT_EQ(MarkerAt({0, 4}).PerformanceState(), EXPLOITABLE);
    PlaceholderSystem::Instance()->MovePlaceholder({1, 4});
    EXPECT_EQ(MarkerAt({0, 4}).PerformanceState(), EXPLOITED_BY_SELF);
    EXPECT_NE(CellPerformanceView::GetText(MarkerAt({0, 4})).find("<color=#"), std::string::npos);
    // Ends the open placement before a real market is built on the same cell.
    PlaceholderUseCases::Instance()->CancelOperation();

    KelmZoneController& market = city.Build("MARKET", {1, 4});
    CellsPerformanceService::Instance()->DrawCellPerformanceCellsForPlacedZone(market);
    // One marker for each of the six neighbours of {1, 4}.
    EXPECT_EQ(CellsPerformanceService::Instance()->CurrentCells().size(), 6u);
    EXPECT_EQ(MarkerAt({0, 4}).ViewSate(), CellPerformanceModel::eCellViewState::VALID);

    // The forest is the first market's now: a second one beside it is told so, and nothing else.
    PlaceholderUseCases::Instance()->StartAddOperation("MARKET");
    PlaceholderSystem::Instance()->MovePlaceholder({0, 5});
    EXPECT_EQ(MarkerAt({0, 4}).PerformanceState(), EXPLOITED_BY_OTHER);
    EXPECT_EQ(CellPerformanceView::GetText(MarkerAt({0, 4})), "<sprite name=\"check_failure\">");
}

TEST(Villagers, ComeOneAtATimeAndWalkAroundZones) {
    CityEngine city({.gameData = R"({"globals": {"villagers-entities-max-amount": {"value": "3"}}})"});
    const Cells zones{{1, 2}, {3, 2}, {4, 4}};
    for (const Vec2Int& cell : zones)
        city.Build("MARKET", cell);
    city.Step(3);
    const auto& villagers = city.Resolve<IVillagersSystem>().Villagers();
    // Each rise in population brings at most one villager, even when it is a rise of 5. The fourth
    // brings none because the configured maximum is 3. The list is held by reference, so its size
    // is always the current one.
    for (const std::size_t expected : {1, 2, 3, 3}) {
        city.Resource(eResource::POPULATION).Add(5);
        EXPECT_EQ(villagers.size(), expected);
    }

    const VillagerController& villager = *villagers.at(0);
    int changes = 0;
    float walked = 0;
    // Stops as soon as the villager has changed state three times and walked 3 units. The limit of
    // 400 steps, 80 seconds of city time, ends the test if he gets stuck.
    for (int step = 0; step < 400 && (changes < 3 || walked < 3); ++step) {
        const Vec3 before = villager.Navigator().Position();
        const eVillagerState state = villager.Brain().State();
        city.StepBy(0.2);
        walked += glm::distance(before, villager.Navigator().Position());
        // Compares the state before and after the step, so a state entered and left within one
        // step is not counted.
        changes += state != villager.Brain().State();
        // Checked after each step and for all villagers, not just the one followed, so a short cut
        // through a zone cannot slip by between two stops.
        for (const auto& other : villagers)
            for (const Vec2Int& cell : zones)
                ASSERT_GT(glm::distance(other->Navigator().Position(), CellAt(cell).WorldPosition()), 0.4f);
    }
    EXPECT_GE(changes, 3);
    EXPECT_GE(walked, 3);
}

TEST(MapCameras, TheDragCameraStopsAtItsBoundsAndShowsLabelsFromAfar) {
    CityEngine city;
    SceneObject& object = SceneObject::Create("DragCamera");
    SetPositionOf(object.GetTransform(), {0, 5, -2});
    SetEulerAnglesOf(object.GetTransform(), {70, 0, 0});
    object.AddComponent<Camera>();
    CameraDragController& camera = object.AddComponent<CameraDragController>();
    // This camera is made by hand outside the game scene, so the test itself has to initialise and
    // tick it.
    camera.Initialize();
    TestFinger finger(city);
    finger.Press(Vec2(Screen::Size()) / 2.0f);
    for (int i = 0; i < 4; ++i) {
        finger.MoveBy({40, 0});
        camera.Tick(1);
    }
    finger.Release();
    // A drag to the right pulls the map along and moves the view left. The bound holds for the
    // corner of the visible ground, not for the camera's own position.
    EXPECT_NEAR(camera.TopLeftGroundCorner().x, camera.minX, 0.01);

    camera.OnZoomChanged(0.9f);
    // The camera keeps its pitch of 70 degrees, so a distance of 9.4 along its line of sight gives
    // a height of 9.4 * sin(70), about 8.83.
    EXPECT_NEAR(PositionOf(object.GetTransform()).y, 9.4f * std::sin(glm::radians(70.0f)), 0.01);
    EXPECT_EQ(Scenes::FindComponents<WorldFeatureInfoWidget>().size(), 1u);
    // The labels are there at 0.9 and go away at 0.8. They fade out, so the scene is searched only
    // after half a second.
    camera.OnZoomChanged(0.8f);
    city.Run(0.5);
    EXPECT_TRUE(Scenes::FindComponents<WorldFeatureInfoWidget>().empty());
}

TEST(MapCameras, TheOrthographicCameraIsDraggedWithinItsLimits) {
    CityEngine city;
    SceneObject& object = SceneObject::Create("FlatCamera");
    object.AddComponent<Camera>().orthographic = true;
    CameraMovement& camera = object.AddComponent<CameraMovement>();
    camera.limiteX = {-1, 1};
    TestFinger finger(city);
    finger.Press(Vec2(Screen::Size()) / 2.0f);
    // Shows the camera the press before the finger moves; otherwise both would arrive in the same
    // tick.
    camera.Tick(0);
    finger.MoveBy({200, 0});
    camera.Tick(0);
    EXPECT_TRUE(camera.HasMovedThisFrame());
    // Here the limit holds for the camera's own x, and a drag that would go further ends exactly
    // on it.
    EXPECT_EQ(PositionOf(object.GetTransform()).x, -1);
    finger.Release();
    // The flag describes the last tick, so it takes another tick after the release to clear it.
    camera.Tick(0);
    EXPECT_FALSE(camera.HasMovedThisFrame());
}

} // namespace

} // namespace Velkaro::Kelm
