/*
 * Checks sensors at three levels: a controller driven by hand, scene components driven by moving
 * colliders, and the tags written in the shipped templates. In the controller tests, detectables
 * are entered and let out directly, SensorsSystem::Tick moves time on, and a journal collects
 * enters and exits as lines and stays as a count. The scene tests load a small YAML scene, move
 * objects, step the engine and read what the listeners heard.
 */
#include "engine/json/json.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "engine/storage/files.h"
#include "survival/characters/enemies/enemy_type.h"
#include "survival/characters/framework/characters_system.h"
#include "survival/economy/sensors/sensor_behaviour.h"
#include "survival/economy/sensors/sensor_controller.h"
#include "survival/economy/sensors/sensor_module.h"
#include "survival/economy/sensors/sensors_system.h"
#include "survival/types.h"
#include "survival/world/goals/goals_ports.h"
#include "tests/engine/support/test_engine.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using Testing::TestEngine;

struct Walker : Object, ISensorDetectable {
    Walker(std::string name, std::string tag)
        : object(&Engine::SceneObject::Create(std::move(name))), tag(std::move(tag)) {}
    Engine::SceneObject& SceneObject() const override { return *object; }
    std::string GetTag() const override { return tag; }

    Ref<Engine::SceneObject> object;
    std::string tag;
};

struct Journal : ISensorEventsEmitter {
    void OnTagEntered(ISensorDetectable& d) override { lines.push_back("+" + d.SceneObject().Name()); }
    void OnTagExited(ISensorDetectable& d) override { lines.push_back("-" + d.SceneObject().Name()); }
    void OnTagStayInside(ISensorDetectable& d) override {
        ++stays;
        if (onStay)
            onStay(d);
    }
    // Hands out the lines so far and leaves the list empty, so a check sees only what came since
    // the last Take. The stay count is not reset.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    int stays = 0;
    std::function<void(ISensorDetectable&)> onStay;
};

// The sensor is given the address of this object, and tests change its fields after the sensor has
// been made. The expected results depend on the sensor reading the current values, not those it
// was created with.
struct Settings : ISensorRepository {
    const std::vector<std::string>& GetValidTags() const override { return tags; }
    float GetStayTimeInterval() const override { return interval; }
    bool ShouldAccelerateDetection() const override { return accelerate; }
    float GetAccelerationInterval() const override { return accelerationInterval; }
    float GetAccelerationRate() const override { return rate; }

    std::vector<std::string> tags{"Player"};
    float interval = 1;
    bool accelerate = false;
    float accelerationInterval = 2;
    float rate = 1;
};

struct SensorFixture : testing::Test {
    // The journal and settings are passed by address, so they must outlive the sensors. Member
    // order sees to that: members are destroyed in reverse, the walkers first and the engine last.
    SensorFixture() {
        SensorControllerConfig config;
        config.EventListener = &journal;
        config.SensorData = &settings;
        sensors.Initialize();
        sensor = sensors.CreateSensor(config);
    }

    // Returns only the stays sent during this span. Frames of 0.5 and 0.25 add up exactly in a
    // float, so StaysOver(2, 0.5f) ticks four times; a frame such as 0.1 could gather rounding
    // error and change the number of ticks.
    int StaysOver(float seconds, float frame) {
        const int before = journal.stays;
        for (float t = 0; t < seconds; t += frame)
            sensors.Tick(frame);
        return journal.stays - before;
    }

    TestEngine engine{RegisterSurvivalTypes};
    Journal journal;
    Settings settings;
    SensorsSystem sensors;
    std::shared_ptr<ISensorController> sensor;
    Walker player{"Hero", "Player"};
    Walker zombie{"Zombie", "Enemy"};
};

TEST_F(SensorFixture, OnlyAcceptedTagsEnterOnceAndADisabledSensorForgetsSilently) {
    sensor->OnDetectableEnter(zombie);
    sensor->OnDetectableEnter(player);
    sensor->OnDetectableEnter(player);
    EXPECT_THAT(journal.Take(), ElementsAre("+Hero"));
    EXPECT_EQ(StaysOver(2, 0.5f), 2) << "the other tag is never inside";
    sensor->OnExitDetectable(zombie);
    sensor->OnExitDetectable(player);
    EXPECT_THAT(journal.Take(), ElementsAre("-Hero"));

    // Disabled: enters are ignored, exits of those still recorded are told, and a tick forgets the rest.
    sensor->OnDetectableEnter(player);
    sensor->Disable();
    sensor->OnDetectableEnter(zombie);
    Walker other{"Other", "Player"};
    sensor->OnDetectableEnter(other);
    sensors.Tick(5);
    EXPECT_TRUE(sensor->DetectablesInside().empty());
    // The tick has already dropped the hero, so this exit has nothing to tell, and the journal
    // holds just the +Hero from before Disable. The 5 s tick sent no stay either, so the count is
    // still 2.
    sensor->OnExitDetectable(player);
    EXPECT_THAT(journal.Take(), ElementsAre("+Hero"));
    EXPECT_EQ(journal.stays, 2);
}

TEST_F(SensorFixture, StaysComeEachIntervalAndALongFrameSendsAtMostFive) {
    struct Case {
        float interval;
        std::vector<float> frames;
        std::vector<int> staysPerFrame;
    };
    // In the first row four frames of 0.25 add up to exactly 1 and the fourth sends the stay, so
    // reaching the interval is enough. In the second, 3.5 gives three stays and leaves 0.5, which
    // two more quarters complete. An interval of 0 sends none, however long the frame.
    const std::vector<Case> cases{
        {1, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {0, 0, 0, 1, 0}},
        // 0.5 s is kept after the three.
        {1, {3.5f, 0.25f, 0.25f}, {3, 0, 1}},
        // The other seven are lost, not carried over.
        {1, {12, 0.5f}, {5, 0}},
        {0, {0.25f, 3, 12}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        settings.interval = c.interval;
        sensor->OnDetectableEnter(player);
        std::vector<int> stays;
        for (float frame : c.frames) {
            const int before = journal.stays;
            sensors.Tick(frame);
            stays.push_back(journal.stays - before);
        }
        EXPECT_EQ(stays, c.staysPerFrame) << "interval " << c.interval << ", first frame " << c.frames[0];
        // Leaving restarts the player's time. Otherwise the 0.25 s left by the first row would
        // join the 3.5 s of the second, and the next stay would come a frame early: 3, 1, 0
        // instead of 3, 0, 1.
        sensor->OnExitDetectable(player);
    }
}

TEST_F(SensorFixture, AccelerationShortensThePeriodOnceTheRateTimesTheStepPassesOne) {
    settings.accelerate = true;
    // By 2, 4 and 6 s inside: rate 1 keeps the period at step 1, halves it at step 2 and thirds it at step 3;
    // rate 0.5 first shortens it at step 3.
    for (const auto& [rate, expected] :
         {std::pair{1.0f, std::vector{2, 5, 9}}, std::pair{0.5f, std::vector{2, 4, 6}}}) {
        settings.rate = rate;
        sensor->OnDetectableEnter(player);
        std::vector<int> total;
        int sum = 0;
        // The totals are running sums. At rate 1 the fourth and fifth stays share the tick that
        // reaches 4 s: a full second is stored and the period has just become 0.5. At rate 0.5 the
        // period at step 3 is 1 / 1.5, about 0.67, which fits only once into the second stored at
        // 6 s, so the total there is 6.
        for (int window = 0; window < 3; ++window) {
            sum += StaysOver(2, 0.25f);
            total.push_back(sum);
        }
        EXPECT_EQ(total, expected) << "rate " << rate;
        sensor->OnExitDetectable(player);
    }
}

TEST_F(SensorFixture, ADeactivatedDetectableLeavesAtTheNextCleanUpAndAListenerMayLetOneGoDuringATick) {
    sensor->OnDetectableEnter(player);
    sensor->OnDetectableEnter(zombie);
    journal.Take();
    // Two half seconds bring the counter to exactly 1, and only the quarter after them takes it
    // past. The tick that reaches 1 s still sends a stay for the inactive player, which is the one
    // from before in the later count.
    sensors.Tick(0.5f);
    player.object->SetActive(false);
    sensors.Tick(0.5f);
    EXPECT_TRUE(journal.Take().empty()) << "the clean-up counter is at the interval, not past it";
    sensors.Tick(0.25f);
    EXPECT_THAT(journal.Take(), ElementsAre("-Hero"));
    EXPECT_TRUE(sensor->DetectablesInside().empty());

    // Two inside; the first one's stay makes both leave, and the tick goes on without them.
    player.object->SetActive(true);
    Walker other{"Other", "Player"};
    sensor->OnDetectableEnter(player);
    sensor->OnDetectableEnter(other);
    journal.Take();
    // Lets both go, whichever is told first. Tick(3) at an interval of 1 would otherwise owe each
    // of them three stays, so a single new stay shows that the tick noticed both exits.
    journal.onStay = [&](ISensorDetectable&) {
        sensor->OnExitDetectable(player);
        sensor->OnExitDetectable(other);
    };
    sensors.Tick(3);
    EXPECT_EQ(journal.stays, 1 + 1) << "one from before, one now";
    EXPECT_THAT(journal.Take(), ElementsAre("-Hero", "-Other"));
}

TEST_F(SensorFixture, IdsAreNeverReusedAndOnlyRegisteredControllersAreDestroyed) {
    auto second = sensors.CreateSensor({});
    EXPECT_EQ(sensor->Id(), 0);
    EXPECT_EQ(second->Id(), 1);

    // A controller made elsewhere has id 0 too until it is registered.
    SensorController stranger;
    // The stranger's id equals that of the first sensor, so a match by id alone would remove the
    // wrong controller and the count would fall to 1.
    sensors.DestroySensor(stranger);
    EXPECT_EQ(sensors.SensorCount(), 2u);

    sensor->OnDetectableEnter(player);
    journal.Take();
    // The fixture still holds a shared pointer to its sensor, so the controller can be asked
    // afterwards and must have been emptied, not just dropped.
    sensors.DestroyAllSensors();
    EXPECT_EQ(sensors.SensorCount(), 0u);
    EXPECT_TRUE(sensor->DetectablesInside().empty());
    EXPECT_TRUE(journal.Take().empty()) << "destroying tells no exit";

    auto made = std::make_shared<SensorController>();
    sensors.CreateSensorWithController({}, made);
    EXPECT_EQ(made->Id(), 2);
    sensors.Dispose();
    EXPECT_EQ(sensors.SensorCount(), 0u);
}

struct SensorScene : testing::Test {
    TestEngine engine{RegisterSurvivalTypes};
};

TEST_F(SensorScene, ASimpleSensorReportsObjectsOnItsLayersAndStandsItsBoxOnTheOrigin) {
    engine.LoadScene(R"(
- {name: Gate, BoxCollider: {size: [2, 2, 2]}, SimpleSensor: {SensorName: gate, LayerMask: [Player]}}
- {name: Hero, layer: Player, Transform: {position: [6, 0, 0]}, SphereCollider: {radius: 0.25}}
- {name: Crow, layer: Bird, Transform: {position: [-6, 0, 0]}, SphereCollider: {radius: 0.25}}
)");
    auto& gate = engine.Find<SimpleSensor>("Gate");
    EXPECT_TRUE(engine.Find<BoxCollider>("Gate").IsTrigger());
    std::vector<std::string> heard;
    gate.OnObjectEnters.Add({Unowned, [&](SceneObject& o) { heard.push_back("+" + o.Name()); }});
    gate.OnObjectExits.Add({Unowned, [&](SceneObject& o) { heard.push_back("-" + o.Name()); }});

    // A height of 4 puts the centre at half that, y = 2, so the box spans 0 to 4 and its base
    // stays on the gate's origin.
    gate.SetSize(Vec3(2, 4, 2));
    EXPECT_EQ(gate.Size(), Vec3(2, 4, 2));
    EXPECT_EQ(engine.Find<BoxCollider>("Gate").Center(), Vec3(0, 2, 0));

    engine.Find("Hero").GetTransform().SetPosition({0, 1, 0});
    // Both spheres now lie inside the same box, which reaches 1 to each side, so only the layer
    // keeps the crow unheard.
    engine.Find("Crow").GetTransform().SetPosition({0, 1, 0.5f});
    engine.Step(3);
    engine.Find("Hero").GetTransform().SetPosition({6, 1, 0});
    engine.Find("Crow").GetTransform().SetPosition({-6, 1, 0});
    engine.Step(3);
    EXPECT_THAT(heard, ElementsAre("+Hero", "-Hero"));
}

struct PadJournal : Component, ISensorEventsEmitter {
    void OnTagEntered(ISensorDetectable& d) override { lines.push_back("+" + d.SceneObject().Name()); }
    void OnTagExited(ISensorDetectable& d) override { lines.push_back("-" + d.SceneObject().Name()); }
    void OnTagStayInside(ISensorDetectable&) override { lines.push_back("~"); }
    std::vector<std::string> lines;
};

struct Tagged : Component, ISensorDetectable {
    Engine::SceneObject& SceneObject() const override { return Owner(); }
    std::string GetTag() const override { return "Player"; }
};

TEST_F(SensorScene, ASensorBehaviourTellsItsNeighbourAndLetsEveryoneOutWhenItIsSwitchedOff) {
    SensorModuleInstaller().InstallBindings(engine.GetContainer());
    engine.LoadScene(R"(
- name: Pad
  BoxCollider: {isTrigger: true, size: [2, 2, 2]}
  SensorBehaviour: {acceptedTags: [Player], stayTimeInterval: 0.5}
- {name: Hero, Transform: {position: [6, 0, 0]}, SphereCollider: {radius: 0.25}}
)");
    auto& pad = engine.Find<SensorBehaviour>("Pad");
    auto& journal = engine.Find("Pad").AddComponent<PadJournal>();
    engine.Find("Hero").AddComponent<Tagged>();
    // The listener and the tag are in place before this call, and the controller exists after it.
    // The assert stops the test here if not, since later lines dereference the pointer.
    pad.InitializeComponent();
    ASSERT_TRUE(pad.SensorController());
    auto& sensors = engine.GetContainer().Resolve<ISensorsSystem>();

    engine.Find("Hero").GetTransform().SetPosition({0, 0, 0});
    engine.Step(3);
    sensors.Tick(0.5f);
    EXPECT_THAT(journal.lines, ElementsAre("+Hero", "~"));
    // The engine tells no exit when the volume goes away.
    pad.SetEnabled(false);
    // The exit arrives without a further step or tick. Disable on a bare controller, as in the
    // first test, tells none; switching off the behaviour does.
    EXPECT_THAT(journal.lines, ElementsAre("+Hero", "~", "-Hero"));
    EXPECT_TRUE(pad.SensorController()->DetectablesInside().empty());
}

struct EventGoals : Object, IGoalsService {
    GoalsGroup* CurrentGoalsGroup() const override { return nullptr; }
    void SetGoalsGroup(GoalsGroup*) override {}
    GoalsGroup* FindGoalsGroup() const override { return nullptr; }
    float ElapsedTime() const override { return 0; }
    float RemainingTime() const override { return 0; }
    void StartGoalsTimer() override {}
    void PauseGoalsTimer() override {}
    void ResumeGoalsTimer() override {}
    void StartTrackingGoals() override {}
    void StopGoalTracking() override {}
    void AddGoalsTime(float) override {}
    void RegisterEnemyDeath(eEnemyType, std::uint32_t) override {}
    void RegisterResourceCollected(eResource, std::uint32_t) override {}
    void RegisterTriggerCompleted(const Engine::Component&, const ITriggerable*) override {}
    void RegisterEvent(const std::string& eventName) override { events.push_back(eventName); }
    void Tick(float) override {}
    std::vector<std::string> events;
};

TEST_F(SensorScene, TheSensorsOfALoadedLevelReportTheirNamesToTheGoalsInsteadOfEarlierListeners) {
    auto goals = std::make_shared<EventGoals>();
    engine.GetContainer().BindInstance(goals).As<IGoalsService>();
    SensorModuleInstaller().InstallBindings(engine.GetContainer());
    engine.LoadScene(R"(
- {name: Gate, BoxCollider: {size: [2, 2, 2]}, SimpleSensor: {SensorName: gate, LayerMask: [Player]}}
- {name: Hero, layer: Player, Transform: {position: [6, 0, 0]}, SphereCollider: {radius: 0.25}}
)");
    auto& gate = engine.Find<SimpleSensor>("Gate");
    int earlier = 0;
    gate.OnObjectEnters.Add({Unowned, [&](SceneObject&) { ++earlier; }});
    // Must follow LoadScene, which creates the sensor. It also comes after the earlier listener
    // was added, so a count of 0 shows that registering replaces listeners.
    engine.GetContainer().Resolve<SensorUseCases>().RegisterSensorsInScene();

    engine.Find("Hero").GetTransform().SetPosition({0, 1, 0});
    engine.Step(3);
    engine.Find("Hero").GetTransform().SetPosition({6, 1, 0});
    engine.Step(3);
    EXPECT_THAT(goals->events, ElementsAre("SENSOR_gate_ENTERED", "SENSOR_gate_EXITED"));
    EXPECT_EQ(earlier, 0);
}

/// The accepted tags of every sensor found below a piece of a template.
void CollectAcceptedTags(const Json& node, std::vector<std::string>& tags) {
    // Walks arrays and objects to any depth; a plain value matches neither branch and ends the
    // descent. Tags are appended and repeats are kept.
    if (node.IsArray()) {
        for (const Json& item : node.Items())
            CollectAcceptedTags(item, tags);
    } else if (node.IsObject()) {
        for (const auto& [key, value] : node.Members()) {
            if (key == "acceptedTags")
                for (const Json& tag : value.Items())
                    tags.push_back(tag.AsText());
            // This also enters the acceptedTags list itself, but its items are plain texts, so
            // nothing is added twice.
            CollectAcceptedTags(value, tags);
        }
    }
}

TEST(ShippedSensorsTest, EveryTemplatesSensorWaitsForCharacterTypesWhichAreTheTagsCharactersReport) {
    // The scene object of the survivor is named and tagged for the camera; its character reports its type.
    const std::filesystem::path map = "content/survival/map";
    int sensors = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(map)) {
        if (entry.path().extension() != ".yaml")
            continue;
        std::vector<std::string> tags;
        CollectAcceptedTags(Json::ParseYaml(Files::Read(entry.path()), entry.path().string()), tags);
        sensors += !tags.empty();
        for (const std::string& tag : tags)
            EXPECT_TRUE(tag == CharactersSystem::PLAYER_TAG || ParseEnum<eEnemyType>(tag))
                << entry.path() << " waits for " << tag;
    }
    // Without this check, templates that no longer used the acceptedTags key would leave nothing
    // to compare and the test would still pass.
    EXPECT_GT(sensors, 0);
}

} // namespace
} // namespace Velkaro::Drovane
