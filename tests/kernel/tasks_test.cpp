/*
 * Tests the parts of the kernel that run things in order or over time: message buses, the task
 * graph, micro tasks, singletons and system orders. Many tests append to a string or a list as
 * handlers run, and the expected trace then proves both the order and what was left out. Types
 * that a test adds to a scene are registered through the `KernelEngine` constructor before the
 * scene is loaded, and frame-driven work moves on when the engine is stepped. Singletons follow
 * the life of the game scene, so several tests replace scenes and look at what survives.
 */
#include "engine/core/class_name.h"
#include "engine/core/error.h"
#include "engine/reflect/type.h"
#include "kernel/bus/message_bus.h"
#include "kernel/singletons/singleton.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "kernel/singletons/system_orders.h"
#include "kernel/tasks/micro_task.h"
#include "kernel/tasks/task.h"
#include "kernel/tasks/task_manager.h"
#include "tests/kernel/support/kernel_engine.h"

#include <future>
#include <thread>

namespace Velkaro::Core {

namespace {

using namespace Testing;

struct Bell {
    int strokes = 0;
};

struct Listener : Object {
    void Hear(const Bell& bell) { heard += std::to_string(bell.strokes); }
    // The argument is evaluated before the throw, so the ! is in `heard` even though the handler
    // fails.
    void Fail(const Bell&) { throw Error("deaf {}", heard += "!"); }
    std::string heard;
};

TEST(MessageBus, DropsAHandlerThatThrowsAndUnsubscribesOneAtATime) {
    MessageBus bus;
    Listener listener;
    bus.Subscribe<Bell>({&listener, &Listener::Hear});
    bus.Subscribe<Bell>({&listener, &Listener::Fail});
    bus.Subscribe<Bell>({&listener, &Listener::Hear});
    // Bell 1 gives 1!1, as the failing handler is dropped without stopping the one behind it. One
    // `Hear` is then unsubscribed, so bell 2 is heard once, and bell 3 by nobody.
    for (int strokes = 1; strokes <= 3; ++strokes) {
        bus.Notify(Bell{strokes});
        bus.UnSubscribe<Bell>({&listener, &Listener::Hear});
    }
    EXPECT_EQ(listener.heard, "1!12");
    EXPECT_FALSE(bus.Contains<Bell>());
    EXPECT_EQ(bus.Count(), 0);
}

TEST(MessageBus, GlobalHandlersComeFirstAndADisposedBusIsHarmless) {
    MessageBus local;
    MessageBusController both(local);
    Listener listener;
    both.Subscribe<Bell>({&listener, &Listener::Hear});
    both.SubscribeToGlobalBus<Bell>({&listener, [&](const Bell&) { listener.heard += "g"; }});
    both.Notify(Bell{1});
    // Sent on the local bus alone, this reaches `Hear` but not the global handler, hence no second
    // g.
    local.Notify(Bell{2});

    both.Dispose();
    // After `Dispose` these calls do nothing, so bell 3 leaves no trace.
    both.UnSubscribe<Bell>({&listener, &Listener::Hear});
    both.Subscribe<Bell>({&listener, &Listener::Hear});
    both.Notify(Bell{3});
    EXPECT_EQ(listener.heard, "g12");
}

struct CountingTask : TaskCacheable {
    void DoStartCache() override { ++runs, Complete(); }
    int runs = 0;
};

TEST(TaskGraph, PollsOnScaledTimeAndWaitsForBootTasksOnly) {
    KernelEngine engine{[](TypeRegistry& types) { types.Add<CountingTask>(); }};
    // `Before` stands ahead of the task it depends on, `Off` is inactive, and the null dependency
    // of `After` must not block it.
    engine.LoadScene(R"(
- name: Graph
  TaskManager: {taskContainer: .}
  children:
    - {name: Before, Task: {dependencies: [../Once], isBoot: true}}
    - {name: Once, CountingTask: {isBoot: true}}
    - {name: After, Task: {dependencies: [../Once, null]}}
    - {name: Slow, TaskWait: {secondsToWait: 100}}
    - {name: Skipped, TaskWait: {secondsToWait: 100, dontRunAgain: true}}
    - {name: Off, active: false, TaskWait: {secondsToWait: 100, isBoot: true}}
)");
    auto& graph = engine.Find<TaskManager>("Graph");
    std::vector<std::string> ended;
    engine.Resolve<IMessageBus>().Subscribe<LoadingEndEvent>(
        {&graph, [&](const LoadingEndEvent& end) { ended.push_back(end.scene); }});

    Time::SetScale(0);
    graph.StartTasks();
    engine.Run(1);
    EXPECT_TRUE(engine.Find<Task>("After").IsCompleted());
    EXPECT_TRUE(engine.Find<Task>("Skipped").IsCompleted());
    // With time at a standstill the graph does not poll again after its first pass. `Before` was
    // looked at ahead of `Once` and still waits, whereas `After` came behind it and is done. One
    // of two active boot tasks makes 0.5; `Off` does not count.
    EXPECT_EQ(graph.GetBootProgress(), 0.5f);

    Time::SetScale(1);
    engine.Step(3);
    EXPECT_THAT(ended, testing::ElementsAre("Test"));
    EXPECT_FALSE(engine.Find<Task>("Slow").IsCompleted());

    graph.StopTasks();
    EXPECT_TRUE(graph.BootCompleted());
    EXPECT_EQ(graph.GetBootProgress(), 0);
    graph.StartTasks();
    // A cached task counts as completed after a restart without running again, so `runs` stays at
    // 1.
    EXPECT_TRUE(engine.Find<Task>("Once").IsCompleted());
    EXPECT_EQ(engine.Find<CountingTask>("Once").runs, 1);
}

// A failure is handed to `fail` one frame after the start, not thrown; the coroutine itself ends
// normally either way.
Routine Download(MicroTask::ErrorAction fail, bool works) {
    co_await NextFrame();
    if (!works)
        fail(Error("offline"));
}

TEST(MicroTask, RunsOnceAndSkipsItsFollowUpsAfterAFailure) {
    KernelEngine engine;
    std::string trace;
    const auto onError = [&](const std::exception& error) { trace += error.what(); };

    const auto plain = MicroTaskFactory::CreateMicroTask([] { throw Error("broken "); }, onError);
    plain->Then([&] { trace += "never"; }).Run();
    // A second `Run` is ignored, otherwise broken would appear twice in the trace.
    plain->Run();
    for (const bool works : {true, false})
        MicroTaskFactory::CreateRoutineMicroTask(engine.Add<Task>(), std::bind(Download, std::placeholders::_1, works),
                                                 onError)
            ->Then([&] { trace += "done "; })
            .Run();
    engine.Step(2);
    EXPECT_EQ(trace, "broken done offline");
    // Without an error handler the exception leaves `Run`, and it arrives as an `Error` though a
    // `std::bad_cast` was thrown.
    EXPECT_THROW(MicroTaskFactory::CreateMicroTask([] { throw std::bad_cast(); })->Run(), Error);

    // A promise cannot be copied, so a shared pointer holds it: the lambda stays copyable and
    // keeps the promise alive for the other thread.
    const auto thread = std::make_shared<std::promise<std::thread::id>>();
    std::future<std::thread::id> ranOn = thread->get_future();
    MicroTaskFactory::CreateAsyncMicroTask([thread] { thread->set_value(std::this_thread::get_id()); })->Run();
    EXPECT_NE(ranOn.get(), std::this_thread::get_id());
}

struct Harbour : Singleton<Harbour> {
    int ships = 0;
};

struct Pier : Component {
    // Runs while the scene is being loaded, so `Instance` must already belong to the new scene;
    // otherwise the count would go on to 2 in the second round.
    void OnCreate() override { ++Harbour::Instance()->ships; }
};

TEST(Singleton, ASceneThatReplacesAnotherGetsAFreshOneAtOnce) {
    KernelEngine engine{[](TypeRegistry& types) { types.Add<Pier>(); }};
    for (int round = 0; round < 2; ++round) {
        engine.LoadScene("- {name: Pier, Pier: {}}");
        EXPECT_EQ(Harbour::Instance()->ships, 1);
    }
    engine.Step();
    Harbour::Instance()->Dispose();
    // `Dispose` does not make way for a fresh object here: the count is still 1, not 0.
    EXPECT_EQ(Harbour::Instance()->ships, 1);
}

struct Ferry : Singleton<Ferry> {
    static void Describe(Type<Ferry>& type) { type.Inject<&Ferry::timetable>(); }
    Injected<Listener> timetable;
};

TEST(Singleton, IsNoneWithoutAGameSceneAndIsNotKeptWhenItCannotBeInjected) {
    KernelEngine engine;
    EXPECT_FALSE(Ferry::Instance());
    engine.LoadScene("[]");
    // Nothing binds `Listener` yet, so injection fails. The half-made object must not be kept, or
    // the call after the binding would return it without its timetable.
    EXPECT_ANY_THROW(Ferry::Instance());
    engine.GetContainer().Bind<Listener>();
    EXPECT_EQ(Ferry::Instance()->timetable.Get(), &engine.Resolve<Listener>());
}

struct Ledger : Singleton<Ledger> {
    int entries = 0;
};

struct Mint : SingletonBehaviour<Mint> {};

/// Reaches both kinds of singleton through its members.
struct Clerk : Component {
    static void Describe(Type<Clerk>& type) {
        type.Inject<&Clerk::ledger>();
        type.Inject<&Clerk::mint>();
    }
    Injected<Ledger> ledger;
    Injected<Mint> mint;
};

TEST(Singleton, EachGameSceneReachesItsOwnWhetherItReplacesAnotherOrStandsBesideIt) {
    KernelEngine engine{[](TypeRegistry& types) { types.Add<Mint, Clerk>(); }};
    constexpr std::string_view Office = "[{name: Mint, Mint: {}}, {name: Clerk, Clerk: {}}]";
    const auto clerkOf = [](Scene& scene) -> Clerk& { return *scene.Find("Clerk")->GetComponent<Clerk>(); };

    Clerk& first = clerkOf(engine.LoadScene(std::string(Office), LoadMode::Replace, "First"));
    first.ledger->entries = 3;
    // A `Ref` turns false once its object is destroyed, so it can be tested after the scene is
    // replaced, when `first` itself must no longer be used.
    const Ref<Ledger> firstLedger = first.ledger.Get();
    const Ref<Mint> firstMint = first.mint.Get();
    EXPECT_EQ(firstLedger, Ledger::Instance());
    EXPECT_EQ(firstMint, Mint::Instance());
    EXPECT_EQ(firstMint->Owner().GetScene().Name(), "First");

    Clerk& second = clerkOf(engine.LoadScene(std::string(Office), LoadMode::Replace, "Second"));
    EXPECT_FALSE(firstLedger);
    EXPECT_FALSE(firstMint);
    EXPECT_EQ(second.ledger->entries, 0);
    EXPECT_EQ(second.mint->Owner().GetScene().Name(), "Second");
    EXPECT_EQ(second.mint.Get(), Mint::Instance().Get());

    // A scene beside the game scene has its own scene components, and shares the plain singletons of the scene it
    // stands on, which its game root drives.
    Clerk& beside = clerkOf(engine.LoadScene(std::string(Office), LoadMode::Additive, "Beside"));
    EXPECT_EQ(beside.mint->Owner().GetScene().Name(), "Beside");
    EXPECT_EQ(second.mint->Owner().GetScene().Name(), "Second");
    EXPECT_EQ(beside.ledger.Get(), second.ledger.Get());
    // `Instance` keeps to the game scene; a scene loaded beside it does not take over.
    EXPECT_EQ(Mint::Instance().Get(), second.mint.Get());
    EXPECT_FALSE(engine.log.Contains("Another object"));

    Scenes::Unload(*Scenes::FindLoaded("Beside"));
    EXPECT_EQ(second.mint->Owner().GetScene().Name(), "Second");
}

TEST(SingletonBehaviour, ASecondOneDestroysItsObject) {
    KernelEngine engine;
    Scene& scene = engine.LoadScene("[{name: First, DIContainerFinder: {}}, {name: Second, DIContainerFinder: {}}]");
    engine.Step();
    EXPECT_EQ(DIContainerFinder::Instance()->Name(), "First");
    EXPECT_FALSE(scene.Find("Second"));
    EXPECT_TRUE(engine.log.Contains("Another object of type DIContainerFinder has been created"));
}

// Shared by the recorded systems, so the test clears it before the calls it wants to see.
std::vector<std::string> calls;

/// Writes down what a root asks of it.
template <class Self>
struct Recorded {
    void Initialize() { calls.push_back(ClassName<Self>() + " initialize"); }
    void Tick(float deltaTime) { calls.push_back(fmt::format("{} tick {}", ClassName<Self>(), deltaTime)); }
    void FixedTick(float deltaTime) { calls.push_back(fmt::format("{} fixed {}", ClassName<Self>(), deltaTime)); }
    void Dispose() { calls.push_back(ClassName<Self>() + " dispose"); }
};

struct Crane : Object, Recorded<Crane> {};
// `Tick` is declared in both bases, so a plain call would be ambiguous; the forwarding methods
// settle it in favour of the recording.
struct Dock : Singleton<Dock>, Recorded<Dock> {
    void Initialize() { Recorded::Initialize(); }
    void Tick(float deltaTime) override { Recorded::Tick(deltaTime); }
    void Dispose() { Recorded::Dispose(); }
};
template <class Self>
struct RecordedBehaviour : SingletonBehaviour<Self>, Recorded<Self> {
    void Initialize() override { Recorded<Self>::Initialize(); }
    void Tick(float deltaTime) override { Recorded<Self>::Tick(deltaTime); }
    void Dispose() override { Recorded<Self>::Dispose(); }
};
struct Beacon : RecordedBehaviour<Beacon> {};
struct Buoy : RecordedBehaviour<Buoy> {};

struct Port : Object {
    static void Describe(Type<Port>& type) { type.Inject<&Port::crane>(); }
    Injected<Crane> crane;
};

TEST(SystemOrders, MakeOneCallToEachSystemFirstToLastAndPassOverAMissingOptionalOne) {
    KernelEngine engine{[](TypeRegistry& types) { types.Add<Beacon, Buoy>(); }};
    engine.LoadScene("- {name: Beacon, Beacon: {}}");
    engine.GetContainer().Bind<Crane>();
    Port port;
    engine.GetContainer().Inject(port);
    calls.clear();

    // `Buoy` is registered but not in the scene: `SystemIfAny` passes over it, while `System`
    // demands its target. A system is reached through a member of the root or through `Instance`.
    const SystemOrders<Port> orders{
        .initialize{System<&Port::crane>, System<&Dock::Instance>, SystemIfAny<&Buoy::Instance>,
                    System<&Beacon::Instance>},
        .tick{System<&Beacon::Instance>, System<&Dock::Instance>},
        .fixedTick{System<&Port::crane>},
        .dispose{SystemIfAny<&Beacon::Instance>, System<&Dock::Instance>, System<&Port::crane>},
    };
    orders.initialize.Run(port);
    orders.tick.Run(port, 0.5f);
    orders.fixedTick.Run(port, 0.02f);
    orders.dispose.Run(port);
    EXPECT_THAT(calls, testing::ElementsAre("Crane initialize", "Dock initialize", "Beacon initialize",
                                            "Beacon tick 0.5", "Dock tick 0.5", "Crane fixed 0.02", "Beacon dispose",
                                            "Dock dispose", "Crane dispose"));

    std::vector<std::string> names;
    // A step names its type without needing an object, so `Buoy` is listed though none exists.
    for (const auto& step : orders.initialize.Steps())
        names.push_back(ClassName(step.System()));
    EXPECT_THAT(names, testing::ElementsAre("Crane", "Dock", "Buoy", "Beacon"));

    // Here `Buoy` is required. `Beacon` ticks before the gap is met, so its call stays recorded
    // and nothing is rolled back.
    const SystemOrder<Port, SystemCall::Tick> missing{System<&Beacon::Instance>, System<&Buoy::Instance>};
    calls.clear();
    EXPECT_ANY_THROW(missing.Run(port, 1));
    EXPECT_THAT(calls, testing::ElementsAre("Beacon tick 1")) << "A missing system stops the order where it stands";
}

} // namespace

} // namespace Velkaro::Core
