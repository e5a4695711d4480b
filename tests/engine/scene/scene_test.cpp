/*
 * Loads scenes from YAML text into a TestEngine and checks hooks, searches, transforms, templates,
 * assets, loading and event bindings. Components append a line per hook to the shared list
 * `calls`, and a test compares that list with the expected order, emptying it between steps. A
 * class must be registered before content names it, either by the fixture's engine or through
 * TypeRegistry::Global() at the start of a test, and files must be mounted before something loads
 * them. Hooks run inside the call that causes them, such as a load, SetActive or Instantiate, or
 * during a later Step.
 */
#include "engine/assets/assets.h"
#include "engine/reflect/type.h"
#include "engine/scene/installer.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/transform.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Global because the engine makes the components that write to it, so a test has no chance to hand
// them a list before their first hooks.
std::vector<std::string> calls;

// Returns the calls so far and leaves the list empty, so the next check sees only what came after
// this one.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

// Reports when the container that binds it starts it and when it disposes of it, which places both
// among the hooks of the components.
struct Ledger : Object, IInitializable, IDisposable {
    void Initialize() override { calls.push_back("initialise"); }
    void Dispose() override { calls.push_back("dispose"); }
};

struct LedgerInstaller : Installer {
    void InstallBindings(Container& container) override { container.Bind<Ledger>(); }
};

struct Chart : Asset {
    static void Describe(Type<Chart>& type) {
        type.Field<&Chart::depth>("depth");
        type.Field<&Chart::next>("next");
    }
    int depth = 0;
    // Lets one asset file refer to another, and so also to itself, which must be refused on
    // loading.
    std::shared_ptr<Chart> next;
};

/// Reports its hooks, and runs `on` in each.
struct Probe : Component {
    static void Describe(Type<Probe>& type) {
        // Optional, so a Probe also loads in a scene where no Ledger is bound; the member is then
        // empty.
        type.InjectOptional<&Probe::ledger>();
        type.Field<&Probe::value>("value");
        type.Field<&Probe::other>("other");
        type.Field<&Probe::chart>("chart");
        type.Field<&Probe::rang>("rang");
        // Makes Add callable by name from an event binding in content, as the buoy template does
        // with `rang`.
        type.Operation<&Probe::Add>("Add");
    }

    void Add(int amount) { value += amount; }
    // The line is written before `on` runs, since `on` may throw or destroy this very probe.
    // Nothing of the probe is read after `on` returns, so keep that call last.
    void Report(const std::string& hook) {
        calls.push_back(hook + " " + Name());
        if (on)
            on(hook);
    }
    void OnInject() override { Report("inject"); }
    void OnCreate() override { Report("create"); }
    void OnEnable() override { Report("enable"); }
    void OnFirstFrame() override { Report("first"); }
    void OnFixedUpdate() override { Report("fixed"); }
    void OnUpdate() override { Report("update"); }
    void OnLateUpdate() override { Report("late"); }
    void OnDisable() override { Report("disable"); }
    void OnDestroy() override { Report("destroy"); }
    void OnFocus(bool hasFocus) override { Report(hasFocus ? "focus" : "blur"); }
    void OnPause(bool paused) override { Report(paused ? "pause" : "resume"); }
    void OnQuit() override { Report("quit"); }

    Injected<Ledger> ledger;
    int value = 0;
    // Becomes empty when its target is destroyed, and using it while empty throws an Error that
    // names the class.
    Ref<Probe> other;
    std::shared_ptr<Chart> chart;
    SceneEvent<int> rang;
    // Not described to the type, so content cannot set it; a test assigns it after the load, which
    // is too late for the hooks that the load itself runs.
    std::function<void(const std::string&)> on;
};

class Scene : public testing::Test {
protected:
    // The body runs after the engine member is built, so it drops lines left by an earlier test as
    // well as those written while this engine started.
    Scene() { calls.clear(); }

    // Registered while the engine is built, so that the first LoadScene can already name both
    // classes.
    Testing::TestEngine engine{[](TypeRegistry& types) { types.Add<Probe, LedgerInstaller>(); }};
};

TEST_F(Scene, RunsHooksInOrderFromLoadToQuit) {
    engine.LoadScene("[{name: A, Probe: , LedgerInstaller: }, {name: B, active: false, Probe: }]");
    // Every object is injected before the first one is created, B included although it is
    // inactive. The bound Ledger is initialised last, after the create and enable hooks of the
    // scene.
    EXPECT_THAT(TakeCalls(), ElementsAre("inject A", "inject B", "create A", "enable A", "initialise"));
    EXPECT_TRUE(engine.Find<Probe>("B").ledger);

    engine.StepBy(0.045);
    EXPECT_THAT(TakeCalls(), ElementsAre("first A", "fixed A", "fixed A", "update A", "late A"));
    // At scale 0 no time passes for fixed steps, yet update and late update still run. The
    // first-frame hook does not come a second time.
    Time::SetScale(0);
    engine.StepBy(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("update A", "late A"));

    engine.GetRuntime().SetFocus(false);
    engine.GetRuntime().SetPaused(true);
    // A step while paused runs no hooks, so nothing stands between "pause A" and "resume A" below.
    engine.Step();
    engine.GetRuntime().SetPaused(false);
    engine.GetRuntime().Quit();
    // Resuming brings focus back, so quitting has to take it away again before the quit hook. B
    // was never created and therefore reports nothing, and the Ledger is disposed of after the
    // components are destroyed.
    EXPECT_THAT(TakeCalls(), ElementsAre("blur A", "pause A", "resume A", "focus A", "blur A", "quit A", "disable A",
                                         "destroy A", "dispose"));
}

TEST_F(Scene, AParentsActivityReachesItsChildrenInsideTheCall) {
    engine.LoadScene("[{name: A, active: false, children: [{name: B, Probe: }, {name: C, Probe: {enabled: false}}]}]");
    calls.clear();
    // B is active by its own flag and inactive only through A, which is why the default searches
    // below pass over it.
    EXPECT_TRUE(engine.Find("B").IsActiveSelf());
    EXPECT_EQ(Scenes::FindObject("B"), nullptr);
    EXPECT_EQ(Scenes::FindComponent<Probe>(), nullptr);
    engine.Find("A").SetActive(true);
    engine.Find("A").SetActive(false);
    // No step is taken, so these hooks ran inside SetActive. C is disabled by itself: it is
    // created when its object first becomes active, but is never enabled and so has nothing to
    // disable.
    EXPECT_THAT(TakeCalls(), ElementsAre("create B", "enable B", "create C", "disable B"));
}

TEST(DevelopmentOnly, SwitchesItsObjectOffOutsideADevelopmentBuild) {
    // Not part of the fixture, so each pass empties the list itself and builds an engine with its
    // own development flag.
    for (const bool development : {false, true}) {
        calls.clear();
        Testing::TestEngine engine{{[](TypeRegistry& types) { types.Add<Probe>(); }}, {.development = development}};
        engine.LoadScene("[{name: Tools, DevelopmentOnly: , Probe: , children: [{name: Key, Probe: }]}]");
        engine.Step();
        EXPECT_EQ(engine.Find("Tools").IsActiveSelf(), development);
        // The child is checked as well, since switching Tools off must also keep the objects below
        // it from updating.
        EXPECT_EQ(std::ranges::count(calls, std::string("update Key")), development ? 1 : 0);
    }
}

// Tries six hooks with two ways of destroying, the root object or the whole scene, and expects the
// same end each time: one destroy report, and nothing after it.
TEST_F(Scene, AnObjectMayDestroyItselfOrItsSceneInAnyHook) {
    for (const std::string hook : {"create", "enable", "first", "update", "disable", "destroy"}) {
        for (const bool wholeScene : {false, true}) {
            // The root starts inactive so that `on` can be set before the create and enable hooks,
            // which SetActive then runs.
            engine.LoadScene("[{name: Root, active: false, LedgerInstaller: , children: [{name: A, Probe: }]}]");
            const Ref<SceneObject> root = &engine.Find("Root");
            const Ref<Probe> probe = &engine.Find<Probe>("A");
            probe->on = [&, done = false](const std::string& now) mutable {
                // `done` is set only when the chosen hook comes up, as the left side is tested
                // first. It keeps the action from running twice if the destruction it starts leads
                // back into the same hook.
                if (now != hook || std::exchange(done, true))
                    return;
                wholeScene ? void(engine.LoadScene("")) : DestroyImmediate(root);
            };
            calls.clear();
            root->SetActive(true);
            engine.Step();
            // For "disable" and "destroy" nothing has set off the hook yet, so the probe is still
            // there and is destroyed now. For the earlier hooks it is already gone, and Destroy
            // gets null.
            Destroy(probe ? &probe->Owner() : nullptr);
            engine.Step(2);
            EXPECT_FALSE(probe || root) << hook;
            EXPECT_EQ(std::ranges::count(calls, "destroy A"), 1) << hook;
            EXPECT_EQ(calls.back(), "destroy A") << hook;
        }
    }
}

TEST_F(Scene, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    engine.LoadScene("[{name: A, Probe: }, {name: B, Probe: }]");
    // `other` was never set, so calling through it throws in the middle of A's update.
    engine.Find<Probe>("A").on = [&](const std::string& hook) {
        if (hook == "update")
            engine.Find<Probe>("A").other->Add(1);
    };
    engine.Step();
    // B comes after A in the scene, so its update shows that the error ended A's hook and not the
    // frame.
    EXPECT_THAT(calls, testing::Contains("update B"));
    EXPECT_THAT(engine.log.Take(LogLevel::Exception), ElementsAre(HasSubstr("Missing reference: the Probe")));
}

/// Found as its interface, not as its class.
struct IBell {
    virtual ~IBell() = default;
};

struct Bell : Component, IBell {};

TEST_F(Scene, SearchesFindByClassBaseOrInterfaceNameTagAndPath) {
    engine.LoadScene(R"(
- name: Top
  tag: Harbour
  children:
  - {name: Off, active: false, Probe: , children: [{name: Deep, tag: Harbour, Probe: }]}
  - {name: On, children: [{name: Deep, Probe: }, {name: " Sail (1) "}]})");
    engine.LoadScene("[{name: Far, Probe: }]", LoadMode::Additive, "Far");
    // Harbour is on both Top and the Deep below Off. With the additive scene Far there are four
    // probes, two of them active: On/Deep and Far.
    SceneObject& top = engine.Find("Top");
    const SceneObject& deepOn = engine.Find("On/Deep");
    const SceneObject& deepOff = engine.Find("Off/Deep");

    // A search in children begins with the object itself, and a Transform is a Component too, so
    // the base class finds that first.
    EXPECT_EQ(top.GetComponentInChildren<Component>(), &top.GetTransform());
    EXPECT_EQ(&top.GetComponentInChildren<Probe>()->Owner(), &deepOn);
    // The search goes in tree order and takes Off before the Deep below it. Without the flag, the
    // whole branch under Off is skipped.
    EXPECT_EQ(&top.GetComponentInChildren<Probe>(Search::IncludeInactive)->Owner(), &engine.Find("Off"));
    EXPECT_EQ(top.GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(top.GetComponentsInChildren<Probe>(Search::IncludeInactive).size(), 3u);
    // A search in parents also begins with the object itself, here even though it is inactive.
    EXPECT_EQ(deepOff.GetComponentInParent<Probe>(), deepOff.GetComponent<Probe>());
    EXPECT_EQ(&deepOn.GetComponentInParent<Transform>()->Owner(), &deepOn);
    // Finding by path from an object does not skip inactive ones, so "**" gives the first Deep in
    // tree order, the one below Off. Scenes::FindObject, in contrast, passes over it unless asked.
    EXPECT_EQ(top.Find("**/Deep"), &deepOff);
    EXPECT_EQ(deepOn.Find("../../Off/Deep"), &deepOff);
    // Blanks and brackets in a name are matched as they stand, with nothing trimmed.
    EXPECT_EQ(Scenes::FindObject("On/ Sail (1) ")->Name(), " Sail (1) ");

    EXPECT_EQ(Scenes::FindObject("Deep"), &deepOn);
    EXPECT_EQ(Scenes::FindObject("Off/Deep", Search::IncludeInactive), &deepOff);
    // A leading slash ties the path to the roots, and no root is called Deep.
    EXPECT_EQ(Scenes::FindObject("/Deep"), nullptr);
    EXPECT_THAT(Scenes::FindWithTag("Harbour"), ElementsAre(&top));
    EXPECT_EQ(Scenes::FindComponents<Probe>().size(), 2u);
    EXPECT_EQ(Scenes::FindComponents<Probe>(Search::IncludeInactive).size(), 4u);

    // Asked before a Bell exists; the same search must find one as soon as it is added, so an
    // empty answer must not outlast the change.
    EXPECT_EQ(Scenes::FindComponent<IBell>(), nullptr);
    calls.clear();
    top.AddComponent<Probe>();
    const Bell& bell = top.AddComponent<Bell>();
    // On an active object AddComponent runs inject, create and enable before it returns.
    EXPECT_THAT(TakeCalls(), ElementsAre("inject Top", "create Top", "enable Top"));
    EXPECT_EQ(Scenes::FindComponent<IBell>(), &bell);
    EXPECT_EQ(deepOff.GetComponentInParent<IBell>(), &bell);
}

struct IStriker {
    virtual ~IStriker() = default;
};

/// Holds the bell's interface further in than the bell does.
struct Gong : Component, IStriker, IBell {};

// A search asked again finds each class's interface at that class's place, and keeps not finding what is not there.
TEST_F(Scene, SearchesAskedAgainFindEachInterfaceWhereItsClassHoldsIt) {
    SceneObject& tower = SceneObject::Create("Tower");
    const Bell& bell = tower.AddComponent<Bell>();
    SceneObject& temple = SceneObject::Create("Temple");
    // A component without the interface comes first on the temple, so the search has to go past a
    // miss before it reaches the Gong.
    temple.AddComponent<Probe>();
    const Gong& gong = temple.AddComponent<Gong>();
    const SceneObject& field = SceneObject::Create("Field", &temple);
    // The first round asks for the first time and the later ones ask again; all must agree. The
    // static_casts give the address of the interface part, which is what a search must return.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(tower.GetComponent<IBell>(), static_cast<const IBell*>(&bell)) << round;
        EXPECT_EQ(temple.GetComponent<IBell>(), static_cast<const IBell*>(&gong)) << round;
        EXPECT_EQ(temple.GetComponent<IStriker>(), static_cast<const IStriker*>(&gong)) << round;
        EXPECT_EQ(tower.GetComponent<IStriker>(), nullptr) << round;
        // The field has only what every object has, so GetComponent finds nothing there, while the
        // search in parents climbs to the temple.
        EXPECT_EQ(field.GetComponent<IBell>(), nullptr) << round;
        EXPECT_EQ(field.GetComponentInParent<IBell>(), static_cast<const IBell*>(&gong)) << round;
        EXPECT_EQ(temple.GetComponentsInChildren<IBell>().size(), 1u) << round;
    }
}

TEST_F(Scene, TransformsSeeChangesAtOnceAndReparentingKeepsEitherPose) {
    engine.LoadScene(R"(
- {name: A, Transform: {position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}, children: [{name: B, Transform: {position: [0, 0, 1]}}]}
- {name: C})");
    SceneObject& b = engine.Find("A/B");
    // Compares with a tolerance, since a turn by 90 degrees does not come out exact in floats.
    const auto isAt = [&](Vec3 expected) { return glm::distance(b.GetTransform().Position(), expected) < 1e-5f; };
    // A doubles B's offset (0, 0, 1) to (0, 0, 2) and turns it to (2, 0, 0); adding A's position
    // gives (3, 0, 0).
    EXPECT_TRUE(isAt({3, 0, 0}));
    engine.Find<Transform>("A").SetPosition({0, 5, 0});
    EXPECT_TRUE(isAt({2, 5, 0}));
    // C stands at the origin with no turn or scale, so keeping the world pose leaves B with the
    // local position (2, 5, 0).
    b.SetParent(&engine.Find("C"), Keep::WorldPose);
    EXPECT_TRUE(isAt({2, 5, 0}));
    b.SetParent(&engine.Find("A"), Keep::LocalPose);
    // The local (2, 5, 0) is now read under A: doubled it is (4, 10, 0), turned (0, 10, -4), and
    // with A's (0, 5, 0) added (0, 15, -4).
    EXPECT_TRUE(isAt({0, 15, -4}));
    // B is A's child by now, so this would close a loop of parents and is refused.
    EXPECT_THROW(engine.Find("A").SetParent(&b), Error);
}

// What lies below a moved object finds the move when it is read, through any depth, and its version tells it.
TEST_F(Scene, ATransformBelowFindsEveryMoveAboveItWhenRead) {
    engine.LoadScene(R"(
- {name: A, children: [{name: B, Transform: {position: [0, 1, 0]}, children: [{name: C, children: [{name: D,
   Transform: {position: [0, 0, 1]}}]}]}]}
- {name: E, Transform: {position: [0, 0, 10]}})");
    Transform& a = engine.Find<Transform>("A");
    Transform& b = engine.Find<Transform>("A/B");
    const Transform& d = engine.Find<Transform>("A/B/C/D");
    // Reading the position first matters: the moves below must then replace a pose that has
    // already been worked out.
    EXPECT_EQ(d.Position(), Vec3(0, 1, 1));
    std::uint32_t version = d.Version();
    EXPECT_EQ(d.Version(), version) << "nothing moved";
    // Two moves with no read between them, then one at each level.
    a.SetPosition({5, 0, 0});
    a.SetEulerAngles({0, 90, 0});
    // The version is asked before the position, so Version itself has to notice moves far above,
    // without a read of the pose to help it.
    EXPECT_NE(d.Version(), version);
    version = d.Version();
    // A's turn takes D's offset (0, 0, 1) to (1, 0, 0), so D stands at (5, 0, 0) + (0, 1, 0) + (1,
    // 0, 0).
    EXPECT_LT(glm::distance(d.Position(), Vec3(6, 1, 0)), 1e-5f);
    b.SetLocalScale(Vec3(2));
    EXPECT_NE(d.Version(), version);
    // B's scale of 2 stretches only what lies below it: D's offset grows from 1 to 2 along x,
    // while B itself stays at (5, 1, 0).
    EXPECT_LT(glm::distance(d.Position(), Vec3(7, 1, 0)), 1e-5f);
    // Put under another, it follows that one, and no longer the first.
    engine.Find("A/B/C").SetParent(&engine.Find("E"), Keep::LocalPose);
    EXPECT_EQ(d.Position(), Vec3(0, 0, 11));
    version = d.Version();
    a.SetPosition({0, 0, 0});
    // A is no longer above D, so its move must leave the version as it was.
    EXPECT_EQ(d.Version(), version);
    engine.Find<Transform>("E").SetPosition({0, 0, 20});
    EXPECT_EQ(d.Position(), Vec3(0, 0, 21));
}

// One that hears of every move above it, as a renderer's does, also finds a move made above its new parent while
// nothing there heard, and each move after it.
TEST_F(Scene, AHearingTransformPutUnderAnotherFindsTheMovesAboveIt) {
    engine.LoadScene(R"(
- {name: A, children: [{name: B, Transform: {position: [0, 1, 0]}}]}
- {name: E, children: [{name: F, MeshRenderer: {mesh: {shapes: [{box: [1, 1, 1]}]}}}]})");
    Transform& a = engine.Find<Transform>("A");
    const Transform& f = engine.Find<Transform>("E/F");
    EXPECT_EQ(f.Position(), Vec3(0));
    // Read once so that B has a worked-out pose, which the next move of A makes out of date while
    // nothing below A listens.
    EXPECT_EQ(engine.Find<Transform>("A/B").Position(), Vec3(0, 1, 0));
    a.SetPosition({5, 0, 0});
    engine.Find("E/F").SetParent(&engine.Find("A/B"), Keep::LocalPose);
    // The sum of A's 5 along x and B's 1 along y. With B's old pose it would be (0, 1, 0).
    EXPECT_EQ(f.Position(), Vec3(5, 1, 0));
    a.SetPosition({7, 0, 0});
    EXPECT_EQ(f.Position(), Vec3(7, 1, 0));
    // The same in the other direction: E moves while F is elsewhere, and F must find that move on
    // its return.
    engine.Find<Transform>("E").SetPosition({0, 0, 3});
    engine.Find("A/B/F").SetParent(&engine.Find("E"), Keep::LocalPose);
    EXPECT_EQ(f.Position(), Vec3(0, 0, 3));
}

TEST_F(Scene, TemplatesTakeOverridesAndCopiesRemapTheirInnerReferences) {
    Assets::Mount("chart.yaml", "depth: 9");
    Assets::Mount("buoy.yaml", R"(
name: Buoy
Probe: {value: 1, other: "**/Bell", chart: chart, rang: {target: Mast/Bell, call: Add}}
children: [{name: Mast, children: [{name: Bell, Probe: {value: 2, other: /}}]}])");
    engine.LoadScene(R"(
- {name: Shore, LedgerInstaller: , Probe: {other: "@buoy"}}
- {template: buoy, Probe: {value: 10}, overrides: {Mast/Bell: {Probe: {other: /Shore}}}})");
    // `value` comes from the entry in the scene, while the override for Mast/Bell replaces only
    // `other`, so the bell keeps its 2 from the template.
    Probe& placed = engine.Find<Probe>("Buoy");
    EXPECT_EQ(placed.value, 10);
    EXPECT_EQ(placed.other->value, 2);

    calls.clear();
    // The copy is made from a component and put below its own original. Only the copied root gets
    // "(Clone)" in its name, and both probes are injected before either is created.
    Probe& copy = Instantiate(placed, &placed.Owner());
    EXPECT_THAT(TakeCalls(), ElementsAre("inject Buoy(Clone)", "inject Bell", "create Buoy(Clone)",
                                         "enable Buoy(Clone)", "create Bell", "enable Bell"));
    // The binding leads to the bell inside the copy: 2 + 5 = 7 there, and the original stays at 2.
    copy.rang.Emit(5);
    EXPECT_EQ(copy.other->value, 7);
    EXPECT_EQ(placed.other->value, 2);
    // Shore lies outside the copied tree, so this reference is kept and not remapped. The chart is
    // an asset and is shared, not copied.
    EXPECT_EQ(copy.other->other, &engine.Find<Probe>("Shore"));
    EXPECT_EQ(copy.chart, Assets::Load<Chart>("chart"));

    // Shore's "@buoy" refers to the template itself, without the overrides of the placed buoy, so
    // the bell's "/" leads to the root of the fresh copy.
    Probe& fresh = Instantiate(*engine.Find<Probe>("Shore").other);
    EXPECT_EQ(fresh.other->other, &fresh);
    EXPECT_TRUE(fresh.ledger);
}

TEST_F(Scene, BadContentNamesItsFileAndLineAndLeavesTheLoadedSceneAlone) {
    Assets::Mount("loop.yaml", "name: Loop\nchildren: [{template: loop}]");
    Assets::Mount("circle.yaml", "next: circle");
    Assets::Mount("odd.yaml", "depth: 1\n$type: Kraken");
    Assets::Mount("cut.yaml", "name: Cut\nProbe: {value: 'one");
    std::string deep = "  children: ";
    // Opens seventy lists inside one another, which the loader must refuse with an error instead
    // of following them down.
    for (int i = 0; i < 70; ++i)
        deep += "[{children: ";
    engine.LoadScene("[{name: Good}]", LoadMode::Replace, "Good");
    // Each text becomes the second line, below "- name: A", hence the "Test.yaml:2" in most
    // messages. For the value list and the name left open, only the file is checked, and errors
    // inside mounted files name those files.
    const std::pair<std::string, const char*> cases[] = {
        {"  Probe: {value: [1", "Test.yaml:"},
        {"  Kraken:", "Test.yaml:2: unknown class \"Kraken\""},
        {"  colour: red", "Test.yaml:2: an object has no member \"colour\""},
        {"  Probe: {valeu: 1}", "Test.yaml:2: Probe has no member \"valeu\""},
        {"  Probe: {value: many}", "Test.yaml:2: value: expected a whole number"},
        {"  Probe: {other: Nowhere}", "Test.yaml:2: other: the path \"Nowhere\" leads nowhere"},
        {"  Probe: {rang: {call: Sink}}", "Test.yaml:2: rang: nothing on A has the operation \"Sink\""},
        {"  Probe: {chart: ../../etc/passwd}", "Test.yaml:2: chart: There is no Chart"},
        {"  Probe: {chart: circle}", "circle.yaml refers to itself"},
        {"  Probe: {chart: odd}", "odd.yaml:2: \"Kraken\" is no known kind of Chart"},
        {"  template: loop", "loop.yaml:2: the template loop.yaml contains itself"},
        {"  children: 3", "Test.yaml:2: expected a list"},
        {"  template: cut", "cut.yaml:2:"},
        {"  name: 'A", "Test.yaml:"},
        {deep, "Test.yaml:2: nested too deeply"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_THAT([&] { engine.LoadScene("- name: A\n" + line); },
                    testing::ThrowsMessage<ParseError>(HasSubstr(message)));
    // Still found after all those failed loads, so a load must read its content through before it
    // replaces what is there.
    EXPECT_NE(Scenes::FindObject("Good"), nullptr);
}

TEST_F(Scene, AssetsLoadByPathAndAreListedAndASettingsAssetIsOneSharedInstance) {
    Assets::Mount("charts/north.yaml", "depth: 3");
    Assets::Mount("charts/deep/south.yaml", "depth: 4");
    Assets::Mount("charts/notes.txt", "north");
    // The listing goes into folders, is sorted, drops the extension and leaves out files with
    // another one.
    EXPECT_THAT(Assets::List("charts", ".yaml"), ElementsAre("charts/deep/south", "charts/north"));
    EXPECT_TRUE(Assets::List("../charts", ".yaml").empty());

    // No pointer is kept here, yet the 30 survives ReleaseUnused. Had the asset been released, the
    // next load would read 3 from the file again.
    Assets::Load<Chart>("charts/north")->depth = 30;
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::Load<Chart>("charts/north")->depth, 30);
    EXPECT_EQ(Assets::Load<Chart>("charts/north"), Assets::Load<Chart>("charts/north"));
    EXPECT_THROW(Assets::Load<Chart>("charts/west"), Error);
    // TryLoad answers null where Load throws. A path with ".." or a leading slash is refused even
    // when, like the last one, it would lead back to an existing file.
    for (const char* outside : {"charts/west", "../charts/north", "/charts/north", "charts/../charts/north"})
        EXPECT_EQ(Assets::TryLoad<Chart>(outside), nullptr) << outside;
}

TEST_F(Scene, LoadsComeInOrderAndOnlyKeptObjectsOutliveThem) {
    Assets::Mount("project.yaml", "scenes: [scenes/First, scenes/Second, scenes/Extra]");
    Assets::Mount("scenes/First.yaml", "[{name: Kept}, {name: Dropped, LedgerInstaller: }]");
    Assets::Mount("scenes/Second.yaml", "[{name: Second, LedgerInstaller: }]");
    Assets::Mount("scenes/Extra.yaml", "[{name: Extra, Probe: }]");
    engine.GetRuntime().Start("project");
    // Marked before the loads are asked for, since Second replaces the scene that this object came
    // from.
    Scenes::KeepAcrossLoads(engine.Find("Kept"));
    const Ref<SceneObject> dropped = &engine.Find("Dropped");
    const Ref<Ledger> firstLedger = &Scenes::Active().GetContainer().Resolve<Ledger>();

    const SceneLoading second = Scenes::LoadAsync("Second");
    const SceneLoading extra = Scenes::LoadAsync("Extra", LoadMode::Additive);
    // LoadAsync only asks for the load: until the engine steps, the old scene and its objects
    // stay.
    EXPECT_TRUE(dropped && !second.IsDone());
    engine.Step();
    EXPECT_GT(second.Progress(), 0);
    EXPECT_LT(extra.Progress(), 1);
    // Asserted, as the checks below need both scenes. Extra has to come after Second, whose load
    // would otherwise replace it.
    ASSERT_TRUE(engine.RunUntil([&] { return extra.IsDone(); }));

    EXPECT_FALSE(dropped || firstLedger);
    EXPECT_NE(Scenes::FindObject("Kept"), nullptr);
    // New objects go into the active scene; an additive load does not make its own scene the
    // active one.
    EXPECT_EQ(SceneObject::Create("New").GetScene().Name(), "Second");
    // Extra has no installer of its own, so its probe is given the Ledger of Second, the scene at
    // index 1 of the project.
    EXPECT_EQ(engine.Find<Probe>("Extra").ledger.Get(), &Scenes::FindLoaded(1)->GetContainer().Resolve<Ledger>());

    EXPECT_EQ(Scenes::Load(0).Name(), "First");
    EXPECT_EQ(Scenes::FindLoaded("Extra"), nullptr);
    // The project lists three scenes, so 2 is the last index.
    EXPECT_THROW(Scenes::Load(3), Error);
}

/// Notes where it stands when its hooks run.
struct Pin : Component {
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Note(const std::string& hook) {
        // Rounded so that the small errors of a turn do not show in the text, which is compared
        // exactly.
        const Vec3 at = glm::round(GetTransform().Position());
        calls.push_back(
            fmt::format("{} {} {} {} {}", hook, at.x, at.y, at.z, glm::round(GetTransform().EulerAngles().y)));
    }
};

TEST_F(Scene, AnObjectInstantiatedAtAPoseIsThereBeforeItsFirstHook) {
    // The fixture registers only Probe and the installer, so Pin has to be added before the scene
    // names it.
    TypeRegistry::Global().Add<Pin>();
    engine.LoadScene("[{name: Crate, active: false, children: [{name: Lid, Pin: }]}, {name: Shelf, Transform: "
                     "{position: [0, 10, 0]}}]");
    const Pin& lid = engine.Find<Pin>("Crate/Lid");
    // Wakes the original and puts it back to sleep, so the test shows that a copy has its own
    // create hook even if the original's has already run.
    engine.Find("Crate").SetActive(true);
    engine.Find("Crate").SetActive(false);
    calls.clear();

    const SceneObject& copy = Instantiate(engine.Find("Crate"), {4, 0, -2}, FromEuler({0, 90, 0}));
    // The copied crate is inactive like its original, so no hook has run, yet the lid already
    // stands at the given pose.
    copy.Children()[0]->GetComponent<Pin>()->Note("asleep");
    EXPECT_THAT(TakeCalls(), ElementsAre("asleep 4 0 -2 90"));
    const_cast<SceneObject&>(copy).SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("create 4 0 -2 90", "enable 4 0 -2 90"));

    // Under a parent the pose is still the world's; a component gives its counterpart.
    const Pin& placed = Instantiate(lid, {1, 2, 3}, FromEuler({0, 180, 0}), &engine.Find("Shelf"));
    EXPECT_THAT(TakeCalls(), ElementsAre("create 1 2 3 180", "enable 1 2 3 180"));
    EXPECT_EQ(&placed.Owner().Parent()->GetTransform(), &engine.Find<Transform>("Shelf"));
    // Shelf stands at height 10, so a world height of 2 becomes 2 - 10 = -8 below it.
    EXPECT_EQ(glm::round(placed.GetTransform().LocalPosition()), Vec3(1, -8, 3));
}

TEST_F(Scene, AScenesUnloadsByNameAndUnloadingOneThatIsNotLoadedIsAnError) {
    engine.LoadScene("[{name: Level, Probe: }]", LoadMode::Replace, "Level");
    Engine::Scene& camp = engine.LoadScene("[{name: Tent, Probe: }]", LoadMode::Additive, "Camp");
    calls.clear();
    Scenes::Unload("Camp");
    EXPECT_THAT(TakeCalls(), ElementsAre("disable Tent", "destroy Tent"));
    EXPECT_EQ(Scenes::FindLoaded("Camp"), nullptr);
    EXPECT_THAT([] { Scenes::Unload("Camp"); },
                testing::ThrowsMessage<Error>(HasSubstr("No scene \"Camp\" is loaded")));
    EXPECT_THAT([&] { Scenes::Unload(camp); },
                testing::ThrowsMessage<Error>(HasSubstr("The scene Camp is not loaded")));
    EXPECT_THROW(Scenes::Unload(Scenes::Project()), Error);
    // The refused unloads must run no hooks, and Level stays loaded.
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_NE(Scenes::FindLoaded("Level"), nullptr);
}

/// Raises what it sees, as a sight sensor does.
struct Eye : Component {
    static void Describe(Type<Eye>& type) {
        type.Field<&Eye::seen>("seen");
        type.Field<&Eye::probed>("probed");
    }
    // The two events hand on different types, an object by reference and a component by pointer,
    // so that each can be bound to operations that take the other.
    SceneEvent<SceneObject&> seen;
    SceneEvent<Probe*> probed;
};

struct Brain : Component {
    static void Describe(Type<Brain>& type) {
        type.Operation<&Brain::OnSeen>("OnSeen");
        type.Operation<&Brain::OnSeenProbe>("OnSeenProbe");
        type.Operation<&Brain::Count>("Count");
    }
    // Takes a reference, so it cannot run without an object, whereas OnSeenProbe takes a pointer
    // and is called with null when there is no match.
    void OnSeen(SceneObject& object) { calls.push_back(Name() + " saw " + object.Name()); }
    void OnSeenProbe(Probe* probe) { calls.push_back(probe ? "probe " + probe->Name() : "no probe"); }
    void Count(int times) { calls.push_back("count " + std::to_string(times)); }
};

TEST_F(Scene, AnEventHandsItsObjectToTheOperationsThatASceneBindsToIt) {
    TypeRegistry::Global().Add<Eye, Brain>();
    engine.LoadScene(R"(
- name: Zombie
  Brain:
  children:
    - name: Eye
      Eye:
        seen: [{target: .., call: OnSeen}, {target: .., call: OnSeenProbe}, {target: .., call: Count, with: 2}]
        probed: [{target: .., call: OnSeenProbe}, {target: .., call: OnSeen}]
- {name: Player, Probe: })");
    calls.clear();
    engine.Find<Eye>("Eye").seen.Emit(engine.Find("Player"));
    // Player does have a Probe, but the event hands on the object and no probe is looked up on it.
    // Count gets the 2 written in the binding instead of what was emitted.
    EXPECT_THAT(TakeCalls(), ElementsAre("Zombie saw Player", "no probe", "count 2"));
    engine.Find<Eye>("Eye").probed.Emit(&engine.Find<Probe>("Player"));
    EXPECT_THAT(TakeCalls(), ElementsAre("probe Player"));
    // The probe is not turned into its object either: OnSeen is skipped and the mismatch is
    // logged, after the first binding has run as usual.
    EXPECT_THAT(engine.log.Take(LogLevel::Exception), ElementsAre("Brain was given no SceneObject"));

    // A copy's binding leads to the copy's brain, and a component is handed on as itself.
    const SceneObject& copy = Instantiate(engine.Find("Zombie"));
    calls.clear();
    copy.Children()[0]->GetComponent<Eye>()->seen.Emit(engine.Find("Zombie"));
    EXPECT_THAT(TakeCalls(), ElementsAre("Zombie(Clone) saw Zombie", "no probe", "count 2"));
}

/// A base with a field that a derived class shadows with its own of the same name.
struct Panel : Component {
    static void Describe(Type<Panel>& type) { type.Field<&Panel::closeButton>("closeButton"); }
    Ref<SceneObject> closeButton;
};

struct PausePanel : Panel {
    static void Describe(Type<PausePanel>& type) {
        // Brings in the base's fields, so that content can still reach the hidden one as
        // "Panel.closeButton".
        type.Base<Panel>();
        type.Field<&PausePanel::closeButton>("closeButton");
    }
    Ref<SceneObject> closeButton;
};

TEST_F(Scene, AFieldThatShadowsOneOfItsBaseIsNamedPlainlyAndTheBasesWithTheClass) {
    TypeRegistry::Global().Add<Panel, PausePanel>();
    engine.LoadScene(R"(
- name: Pause
  PausePanel: {closeButton: Close, Panel.closeButton: Corner}
  children: [{name: Close}, {name: Corner}]
- {name: Other, PausePanel: {closeButton: /Pause}})");
    const PausePanel& pause = engine.Find<PausePanel>("Pause");
    EXPECT_EQ(pause.closeButton->Name(), "Close");
    // The cast picks the base's own member, which the derived one hides. They are two separate
    // references with separate values.
    EXPECT_EQ(static_cast<const Panel&>(pause).closeButton->Name(), "Corner");
    const PausePanel& other = engine.Find<PausePanel>("Other");
    EXPECT_EQ(other.closeButton->Name(), "Pause");
    // Only the plain name was given here, so the base's reference must stay empty and not take the
    // same value.
    EXPECT_FALSE(static_cast<const Panel&>(other).closeButton);

    const PausePanel& copy = Instantiate(pause);
    // Close lies inside the copied tree, so the copy refers to its own Close and not to the
    // original's.
    EXPECT_EQ(copy.closeButton->Parent(), &copy.Owner());
    EXPECT_EQ(static_cast<const Panel&>(copy).closeButton->Name(), "Corner");
    // A prefix counts only when it names a base of the class; Probe is registered but is no base
    // of PausePanel.
    EXPECT_THAT([&] { engine.LoadScene("- {name: A, PausePanel: {Probe.value: 1}}"); },
                testing::ThrowsMessage<ParseError>(HasSubstr("PausePanel has no member \"Probe.value\"")));
}

} // namespace
} // namespace Velkaro
