/*
 * Loads a small scene with a bridge, a crate and a pile, and checks what finishing an interaction
 * or marking a decoration as interactable does to their objects. The fixture binds a recording
 * pathfinding service before the scene is loaded, and each test then works on the components of
 * that scene. Each call of Scan adds one entry to a list, which shows both how often the paths
 * were scanned and what the scene looked like at that moment.
 */
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "survival/types.h"
#include "survival/world/decorations/triggerable_decorations.h"
#include "survival/world/levels/levels_ports.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

/// Notes how the decorations looked at each rescan.
struct WatchingPathfinding : Object, ILevelsPathfindingService {
    void Initialize() override {}
    void Tick(float) override {}
    // The text is built during the call, so it keeps the state of that moment. Had the bridge been
    // swapped only after the scan, Broken would still be found and the entry would say so.
    void Scan() override {
        scans.push_back(fmt::format("broken {} repaired {}", Engine::Scenes::FindObject("Broken") != nullptr,
                                    Engine::Scenes::FindObject("Repaired") != nullptr));
    }
    void Dispose() override {}

    std::vector<std::string> scans;
};

struct TriggerableDecorationsTest : testing::Test {
    TriggerableDecorationsTest() {
        engine.GetContainer().BindInstance(pathfinding).As<ILevelsPathfindingService>();
        // Pile is the counterpart of Crate: it names neither a collider nor an interactable
        // material, so the tests can tell what happens without them.
        engine.LoadScene(R"(
- name: Bridge
  BridgeTriggerableDecorationWorldElement: {_type: Bridge, preInteractionVisual: Broken, postInteractionVisual: Repaired}
  children: [{name: Broken}, {name: Repaired}]
- name: Crate
  LootTriggerableDecorationWorldElement: {_type: Loot, _collider: ., _actionAnimation: "",
                                          _interactableMaterial: materials/water, _interactableRenderers: [Box, Lid]}
  BoxCollider: {}
  children: [{name: Box, MeshRenderer: {}}, {name: Lid, MeshRenderer: {}}]
- name: Pile
  LootTriggerableDecorationWorldElement: {_type: Loot, _actionAnimation: Dig, _interactableRenderers: [Heap]}
  children: [{name: Heap, MeshRenderer: {}}]
)");
    }

    Testing::TestEngine engine{{RegisterSurvivalTypes}};
    std::shared_ptr<WatchingPathfinding> pathfinding = std::make_shared<WatchingPathfinding>();
};

TEST_F(TriggerableDecorationsTest, ARepairedBridgeIsInPlaceBeforeThePathsAreScannedAgain) {
    auto& bridge = engine.Find<BridgeTriggerableDecorationWorldElement>("Bridge");
    EXPECT_TRUE(engine.Find("Broken").IsActiveSelf());
    EXPECT_FALSE(engine.Find("Repaired").IsActiveSelf());
    bridge.FinishInteraction();
    EXPECT_THAT(pathfinding->scans, testing::ElementsAre("broken false repaired true"));
    EXPECT_EQ(bridge.ActionAnimation(), "Search");
    EXPECT_EQ(bridge.Name(), "Bridge");
}

TEST_F(TriggerableDecorationsTest, SearchedLootLetsCharactersThroughOnlyWhereItHadACollider) {
    auto& crate = engine.Find<LootTriggerableDecorationWorldElement>("Crate");
    crate.FinishInteraction();
    EXPECT_FALSE(crate.GetComponent<Engine::BoxCollider>()->IsEnabled());
    // This one scan is the baseline. Pile has no collider to switch off, so the count has to stay
    // at 1 after it.
    ASSERT_EQ(pathfinding->scans.size(), 1u);
    engine.Find<LootTriggerableDecorationWorldElement>("Pile").FinishInteraction();
    EXPECT_EQ(pathfinding->scans.size(), 1u);
}

TEST_F(TriggerableDecorationsTest, AWorkableDecorationGivesBackTheMaterialsItHadAndOneWithoutAMarkIgnoresIt) {
    auto& crate = engine.Find<LootTriggerableDecorationWorldElement>("Crate");
    auto& box = engine.Find<Engine::MeshRenderer>("Box");
    auto& lid = engine.Find<Engine::MeshRenderer>("Lid");
    const auto wood = std::make_shared<Engine::Material>();
    // Only Box gets wood and Lid stays without a material, so giving back covers a null material
    // too. Wood is set before Initialize and SetInteractable, so both of them find the old
    // materials in place.
    box.SetMaterial(wood);
    crate.Initialize();
    crate.SetInteractable(true);
    EXPECT_EQ(box.GetMaterial(), lid.GetMaterial());
    EXPECT_NE(box.GetMaterial(), wood);
    crate.SetInteractable(false);
    EXPECT_EQ(box.GetMaterial(), wood);
    EXPECT_EQ(lid.GetMaterial(), nullptr);

    auto& pile = engine.Find<LootTriggerableDecorationWorldElement>("Pile");
    auto& heap = engine.Find<Engine::MeshRenderer>("Heap");
    heap.SetMaterial(wood);
    pile.SetInteractable(true);
    EXPECT_EQ(heap.GetMaterial(), wood);
    EXPECT_EQ(pile.ActionAnimation(), "Dig");
    EXPECT_EQ(crate.ActionAnimation(), "Search");
}

} // namespace
} // namespace Velkaro::Drovane
