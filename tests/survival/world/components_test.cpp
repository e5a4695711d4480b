/*
 * Checks how components are set up: the game state that permits it, the order across a tree of
 * objects, copies of a template, and a pool built on top of them. A further test covers the
 * providers of unique ids. The test components write each callback to a shared list, which the
 * tests compare with the expected order. The state has to be RUNTIME before components are set up,
 * so most tests set it first.
 */
#include "engine/core/error.h"
#include "engine/scene/transform.h"
#include "survival/world/components/components_module.h"
#include "survival/world/shared/pool_behaviour.h"
#include "survival/world/shared/unique_id.h"
#include "survival/world/state/game_state_system.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using Testing::TestEngine;

// Components are created by the engine and cannot be handed a list, so they write through this
// pointer. It is valid only while a fixture lives.
std::vector<std::string>* setUps = nullptr;

struct Initialisable : Component, IComponentInitializable {
    // The number counts the set-ups of this one component, so a second pass over it would show as
    // "child2".
    void InitializeComponent() override { setUps->push_back(Name() + std::to_string(++count)); }
    int count = 0;
};

struct Pooled : Component, IComponentInitializable, IBehaviourPooleable {
    void InitializeComponent() override { setUps->push_back("set up"); }
    SceneObject& GetSceneObject() const override { return Owner(); }
    void OnCreated() override { setUps->push_back("created"); }
    void OnTaken() override { setUps->push_back("taken"); }
    void OnReturned() override { setUps->push_back("returned"); }
};

struct ComponentsFixture : testing::Test {
    ComponentsFixture() {
        // Has to point at the list before a component is set up, since the callbacks dereference
        // it unchecked.
        setUps = &calls;
        engine.GetContainer().Bind<GameStateSystem>().As<IGameStateSystem>();
        ComponentsSystemModuleInstaller().InstallBindings(engine.GetContainer());
    }
    ~ComponentsFixture() override { setUps = nullptr; }

    IGameStateSystem& State() { return engine.GetContainer().Resolve<IGameStateSystem>(); }
    IComponentsSystem& Components() { return engine.GetContainer().Resolve<IComponentsSystem>(); }

    TestEngine engine;
    std::vector<std::string> calls;
};

TEST_F(ComponentsFixture, TheGameStateTurnsRuntimeForGoodUntilTheNextInitialize) {
    EXPECT_EQ(State().SetGameState(EGameState::RUNTIME), EGameState::RUNTIME);
    // The setter returns the state in force, not the one asked for. Once at RUNTIME a step back is
    // ignored, and only Initialize resets it.
    EXPECT_EQ(State().SetGameState(EGameState::INITIALIZATION), EGameState::RUNTIME);
    State().Initialize();
    EXPECT_EQ(State().GetGameState(), EGameState::INITIALIZATION);
}

TEST_F(ComponentsFixture, SetsUpChildrenBeforeTheirParentAndNothingBeforeRuntime) {
    SceneObject& object = SceneObject::Create("object");
    SceneObject& child = SceneObject::Create("child", &object);
    SceneObject& sibling = SceneObject::Create("sibling", &object);
    SceneObject& grandchild = SceneObject::Create("grandchild", &child);
    // An inactive object is set up like the rest, as "sibling1" below shows.
    sibling.SetActive(false);
    for (SceneObject* each : {&object, &child, &sibling, &grandchild})
        each->AddComponent<Initialisable>();
    object.AddComponent<Initialisable>();

    Components().InitializeObjectComponents(object);
    EXPECT_TRUE(calls.empty());

    State().SetGameState(EGameState::RUNTIME);
    Components().InitializeObjectComponents(object);
    // Each branch is finished before the next: grandchild, child, sibling, then the root. The root
    // has two components with a counter each, hence "object1" twice.
    EXPECT_THAT(calls, ElementsAre("grandchild1", "child1", "sibling1", "object1", "object1"));
}

TEST_F(ComponentsFixture, ACopyIsInjectedAlwaysAndSetUpOnlyAtRuntime) {
    SceneObject& original = SceneObject::Create("original");
    original.AddComponent<Initialisable>();

    // Before RUNTIME the copy is still made and returned; only its set-up is left out.
    const Ref<SceneObject> early = Components().InstantiateTemplate(original);
    EXPECT_TRUE(early);
    EXPECT_TRUE(calls.empty());

    State().SetGameState(EGameState::RUNTIME);
    Components().InstantiateTemplate(original);
    EXPECT_THAT(calls, ElementsAre("original(Clone)1"));
}

TEST_F(ComponentsFixture, APoolReusesTheLastReturnedAndKeepsAHundredIdle) {
    State().SetGameState(EGameState::RUNTIME);
    SceneObject& original = SceneObject::Create("original");
    original.AddComponent<Pooled>();
    SceneObject& parent = SceneObject::Create("parent");
    PoolBehaviour<Pooled> pool(original.GetTransform(), parent.GetTransform(), engine.GetContainer(), Components());

    Pooled& first = pool.Take();
    Pooled& second = pool.Take();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.Owner().Parent(), &parent);
    // With nothing idle, each Take builds a new copy and sets it up before the pool's own
    // callbacks.
    EXPECT_THAT(calls, ElementsAre("set up", "created", "taken", "set up", "created", "taken"));

    calls.clear();
    pool.Release(first);
    pool.Release(second);
    EXPECT_FALSE(second.Owner().IsActiveSelf());
    EXPECT_EQ(&pool.Take(), &second);
    // Second was returned last and comes out first. Reuse calls only "taken", without another
    // set-up or "created".
    EXPECT_THAT(calls, ElementsAre("returned", "returned", "taken"));

    std::vector<Pooled*> out{&second};
    // First is still idle, so this loop reuses it and builds 99 more, which makes 101 objects out
    // with second.
    while (out.size() < 101)
        out.push_back(&pool.Take());
    // A Ref turns false once its object is destroyed, where a plain pointer could not be asked.
    const Ref<SceneObject> last = &out.back()->Owner();
    for (Pooled* each : out)
        pool.Release(*each);
    // The first hundred returned fill the pool. The 101st is destroyed instead, which shows after
    // the next step.
    EXPECT_EQ(pool.CountIdle(), 100);
    engine.Step();
    EXPECT_FALSE(last);
}

TEST_F(ComponentsFixture, APoolOfATemplateWithoutItsComponentsThrows) {
    SceneObject& original = SceneObject::Create("bare");
    SceneObject& parent = SceneObject::Create("parent");
    // Building the pool does not check the template; the failure comes with the first Take.
    PoolBehaviour<Pooled> pool(original.GetTransform(), parent.GetTransform(), engine.GetContainer(), Components());

    try {
        pool.Take();
        FAIL();
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("ObjectPool fatal error: "));
        // The name of the template is in the message, so the faulty object can be found.
        EXPECT_THAT(error.what(), testing::HasSubstr("bare"));
    }
}

TEST(UniqueIdProviders, FormatsAfterTheirNameAndAFixedIdStays) {
    TestEngine engine;
    SceneObject& object = SceneObject::Create("Tree");
    auto& byName = object.AddComponent<SceneObjectUniqueIdProvider>();
    auto& byTemplate = object.AddComponent<TemplateUniqueIdProvider>();
    auto& fixed = object.AddComponent<FixedUniqueIdProvider>();
    byTemplate.TemplateId = "pine";

    byName.SerializeUniqueId("Tree_1");
    fixed.SerializeUniqueId("other");
    EXPECT_EQ(byName.GetUniqueIdFormat(), "Tree_{0}");
    EXPECT_EQ(byTemplate.GetUniqueIdFormat(), "pine_{0}");
    EXPECT_EQ(byName.GetUniqueId(), "Tree_1");
    // A fixed provider ignores the id handed to it and keeps its own, here empty.
    EXPECT_EQ(fixed.GetUniqueId(), "");
    EXPECT_EQ(&fixed.GetSceneObject(), &object);
}

} // namespace
} // namespace Velkaro::Drovane
