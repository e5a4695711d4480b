/*
 * Exercises the pools and the controllers that draw views from them, then the template loader and
 * a few scene components. The `Pools` fixture registers the view and controller classes, mounts a
 * template and loads a scene that sets up the pools in YAML; its tests look components up by
 * object name and show wares on them. Reuse is checked by comparing pointers, and freed views are
 * recognised by their inactive objects. Deferred work takes effect when the engine is stepped.
 */
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/window/screen.h"
#include "kernel/components/camera_components.h"
#include "kernel/components/detectors.h"
#include "kernel/components/material_flasher.h"
#include "kernel/data/template_collection_loader.h"
#include "kernel/mvc/pooled_controllers.h"
#include "kernel/pools/global_pool_system.h"
#include "kernel/pools/internal_pool.h"
#include "kernel/pools/object_pool.h"
#include "tests/kernel/support/kernel_engine.h"

namespace Velkaro::Core {

namespace {

using namespace Testing;

struct Ware : IModel {
    explicit Ware(std::string name) : id(std::move(name)) {}
    std::string Id() const override { return id; }
    void SetId(std::string name) override { id = std::move(name); }
    std::string id;
};

struct WareView : View<Ware> {
    void Show(const std::shared_ptr<Ware>& ware) override { shown = ware->id; }
    std::string shown;
};

struct Shelf : PooledController<Ware, WareView> {};
struct Showcase : BehaviourController<Ware, WareView> {};
struct Crate : Pool<WareView> {};

struct Pools : testing::Test {
    Pools() {
        // The scene below refers to these classes by name, so they are registered before it is
        // loaded.
        TypeRegistry::Global().Add<WareView, Shelf, Showcase, Crate>();
        Assets::Mount("ware.yaml", "{name: Ware, WareView: {}}");
        engine.LoadScene(R"(
- name: Shelf
  Shelf: {}
  ObjectPool: {template: "@ware", pooledParent: ., initialElements: 2, pooledElements: [{sceneObject: Placed}]}
  children: [{name: Placed, WareView: {}}]
- name: Any
  GenericPooledController: {}
  ObjectPool: {template: "@ware"}
  PooledByTypeController: {pools: [{type: ware, pool: .}]}
- {name: Showcase, Showcase: {viewTemplate: "@ware", viewParent: .}}
- {name: Crate, Crate: {template: "@ware", pooledParent: .}}
- {name: Global, GlobalPoolSystem: {}}
)");
    }

    KernelEngine engine;
    std::shared_ptr<Ware> axe = std::make_shared<Ware>("axe");
    std::shared_ptr<Ware> saw = std::make_shared<Ware>("saw");
};

TEST_F(Pools, APooledControllerReusesTheFirstFreeViewAndGrowsByOne) {
    auto& shelf = engine.Find<Shelf>("Shelf");
    WareView* first = shelf.Show(axe);
    EXPECT_EQ(first->Name(), "Placed");
    // The second argument puts this view under another parent; freeing it must bring it back under
    // the shelf.
    WareView* second = shelf.Show(saw, &engine.Find("Any"));
    shelf.Show(saw);
    EXPECT_EQ(shelf.GetPool().Elements().size(), 3u);
    EXPECT_EQ(shelf.Find([](const Ware& ware) { return ware.id == "saw"; }), second);

    // Wares are matched by object, not by id: another ware that is also called saw frees nothing.
    EXPECT_FALSE(shelf.FreeView(std::make_shared<Ware>("saw")));
    EXPECT_TRUE(shelf.FreeView(saw));
    EXPECT_FALSE(second->Owner().IsActiveSelf());
    EXPECT_EQ(second->Owner().Parent(), &shelf.Owner());
    shelf.FreeAll();
    // Freeing hides a view but leaves its model in place until it is shown again.
    EXPECT_EQ(first->Model(), axe);
    EXPECT_EQ(shelf.Show(saw), first);
    EXPECT_EQ(first->shown, "saw");
}

TEST_F(Pools, ControllersByTypeAndOfOneView) {
    auto& byType = engine.Find<PooledByTypeController>("Any");
    EXPECT_FALSE(byType.Show("Ware", axe));
    IUpdatableView* view = byType.Show("ware", axe);
    EXPECT_TRUE(byType.FreeView(axe));
    EXPECT_EQ(byType.Show("ware", saw), view);
    byType.FreeAll();
    EXPECT_FALSE(view->BaseModel());

    auto& showcase = engine.Find<Showcase>("Showcase");
    const WareView* only = showcase.Show(axe);
    EXPECT_FALSE(showcase.FreeView(saw));
    EXPECT_TRUE(showcase.FreeView(axe));
    EXPECT_EQ(showcase.Show(saw), only);
    EXPECT_TRUE(showcase.GetView()->Owner().IsActiveSelf());
}

TEST_F(Pools, TypedPoolsTakeOverWhatIsPlacedAndSkipWhatIsDestroyed) {
    WareView& crated = engine.Find<Crate>("Crate").Provide();
    // Views that already stand under Shelf are taken over and count towards the 2, so the placed
    // one is the first to be handed out.
    InternalPool<WareView> pool(crated, engine.Find("Shelf"), 2);
    EXPECT_EQ(pool.Size(), 2);
    WareView& placed = pool.Spawn();
    EXPECT_EQ(placed.Name(), "Placed");
    pool.Despawn(&placed);
    // `crated` came from the other pool and was not spawned here, so this call has to leave it
    // active.
    pool.Despawn(&crated);
    EXPECT_TRUE(crated.Owner().IsActiveSelf());
    // A view destroyed outside the pool must be passed over by the next `Spawn`.
    DestroyImmediate(&placed.Owner());
    EXPECT_TRUE(pool.Spawn().Owner().IsActiveSelf());
}

TEST_F(Pools, TheGlobalPoolDespawnsOnlyInstancesInUse) {
    GlobalPoolSystem& pool = *GlobalPoolSystem::Instance();
    SceneObject* ware = &Assets::LoadTemplate("ware");
    const Ref<SceneObject> first = pool.Spawn(ware, "id");
    pool.Despawn("id");
    // The despawn above takes effect at the next step, so the first instance is not free yet and a
    // second one is made.
    const Ref<SceneObject> second = pool.Spawn(ware, "id");
    EXPECT_EQ(second->Path(), "GameplayPools/Ware Pool/Ware(Clone)");
    EXPECT_NE(first, second);
    engine.Step();

    pool.Despawn("id");
    // The first instance became free in the step above, while the second is still waiting for its
    // own.
    EXPECT_EQ(pool.Spawn(ware, "other"), first);
    engine.Step();
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());

    // A reused instance answers to its new id alone.
    pool.Despawn("id");
    engine.Step();
    EXPECT_TRUE(first->IsActiveSelf());
    pool.Despawn("other");
    engine.Step();
    EXPECT_FALSE(first->IsActiveSelf());
}

Routine LoadLater(TemplateCollectionLoader* loader) {
    co_await loader->LoadAsync("01");
}

TEST(TemplateCollectionLoader, KeepsOneInstanceAlive) {
    KernelEngine engine;
    Assets::Mount("houses/house_01.yaml", "name: Hut");
    Assets::Mount("houses/house_02.yaml", "name: Villa");
    TemplateFolderData family;
    family.OnFolderChanged("houses");
    ASSERT_EQ(family.templatesPrefix, "house_");

    engine.LoadScene("- {name: Plot, children: [{name: house_09}]}");
    SceneObject& plot = engine.Find("Plot");
    TemplateCollectionLoader loader("houses", family.templatesPrefix, &plot);
    EXPECT_FALSE(loader.Load("03"));
    EXPECT_TRUE(loader.IsCorrectInstanceAlreadyInScene("09"));

    // The asynchronous load starts first but finishes after `Load`, so its house_01 replaces
    // house_02. One child is left in the end; the placed house_09 is gone as well.
    StartRoutine(plot, LoadLater(&loader));
    loader.Load("02");
    engine.Step(2);
    ASSERT_EQ(plot.Children().size(), 1u);
    EXPECT_EQ(plot.Children()[0]->Name(), "house_01");
}

TEST(SceneComponents, FlashSnapshotAndClick) {
    KernelEngine engine;
    // The odd height shows that downsampling cuts: 1921 / 2 gives 960.
    Screen::SetSize({1080, 1921});
    engine.LoadScene(R"(
- {name: Wolf, MeshRenderer: {}, MaterialFlasher: {flashDuration: 0.2}, ClickDetector: {}}
- {name: Lens, Camera: {}, SnapshotCamera: {resolutionDownsampling: 2}}
)");
    EXPECT_EQ(engine.Find<SnapshotCamera>("Lens").TargetTexture()->Size(), Vec2Int(540, 960));

    engine.Find<MaterialFlasher>("Wolf").StartFlash();
    engine.StepBy(0.05);
    // After 0.05 s, a quarter of the flash, the amount is already one half, so it does not grow
    // evenly over the whole duration.
    EXPECT_NEAR(engine.Find<MeshRenderer>("Wolf").GetMaterial()->flashAmount, 0.5, 0.01);

    auto& detector = engine.Find<ClickDetector>("Wolf");
    std::vector<float> clicked;
    PointerEvent pointer;
    detector.onClick.Add({&detector, [&] { clicked.push_back(pointer.position.x); }});
    // A drag of 2 is too far to count as a click, one of 0.5 is not. The handler reads the pointer
    // when it fires, so the recorded value tells which round clicked.
    for (const float moved : {2.0f, 0.5f}) {
        pointer.position.x = 0;
        detector.OnPointerDown(pointer);
        pointer.position.x = moved;
        detector.OnDrag(pointer);
        detector.OnPointerUp(pointer);
    }
    EXPECT_THAT(clicked, testing::ElementsAre(0.5f));
}

} // namespace

} // namespace Velkaro::Core
