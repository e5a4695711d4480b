/*
 * Drives the camera service with simulated touches, direct calls, script commands and a state
 * graph, and judges it mainly by which ground point appears where in the view. Load builds the
 * scene and hooks the service into the frame loop, so a test calls it before anything that reads
 * service. Its lens and pan texts swap the projection and the component that limits panning.
 * Glides and drifts play out while the engine runs.
 */
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/state/state_graph.h"
#include "modules/camera/camera_bounds.h"
#include "modules/camera/camera_service.h"
#include "modules/camera/camera_zoom.h"
#include "modules/selection/select_service.h"
#include "presentation/scripts/txt_command_ports.h"
#include "presentation/ui/filtered_input_module.h"
#include "tests/engine/support/test_finger.h"
#include "tests/modules/support/module_services.h"

#include <gmock/gmock.h>

namespace Velkaro::Prototype {
namespace {

constexpr Vec2 Middle{540, 960};

class CameraTest : public testing::Test, public Object {
protected:
    // Doubled braces reach the scene as single ones; the two bare pairs take lens and pan. The
    // camera stands 10 up and 10 back, tilted 45 degrees, so the middle of the view falls on the
    // origin, where Well is.
    void Load(std::string_view lens = "fieldOfView: 30", std::string_view pan = "CameraBounds3d: {distance: 20}") {
        engine.LoadScene(fmt::format(R"(
- name: Camera
  Transform: {{position: [0, 10, -10], rotation: [45, 0, 0]}}
  Camera: {{{}}}
  {}
  CameraBounds3dZoom: {{maximumZoom: 20, reducePinchFactor: 1000}}
  CameraService: {{worldCamera: ., worldCameraZoom: .}}
  CameraGameInstaller: {{}}
- {{name: Lower, Transform: {{position: [-30, 0, -30]}}}}
- {{name: Upper, Transform: {{position: [30, 0, 30]}}}}
- {{name: Well, layer: Gameplay, BoxCollider: {{size: 2}}}}
- {{name: Rock, Transform: {{position: [3, 0, 0]}}, BoxCollider: {{size: 2}}}}
- {{name: Hut, layer: Gameplay, Transform: {{position: [-3, 0, 0]}}, BoxCollider: {{size: 2}}}}
- {{name: Cover, active: false, RectTransform: {{}}, Canvas: {{}}, HitArea: {{}}}}
)",
                                     lens, pan));
        service = CameraService::Instance();
        service->Initialize();
        service->SetLimits(&engine.Find("Lower").GetTransform(), &engine.Find("Upper").GetTransform());
        // The service gets its ticks from this handler, and the Step below gives it one with the
        // limits already set.
        engine.GetRuntime().On(Phase::Update).Add({this, [this] { service->Tick(Time::Delta()); }});
        engine.Step();
    }

    Vec3 Seen(Vec2 viewportPoint = Vec2(0.5f)) const { return service->ViewportToWorldPoint(viewportPoint); }
    void Fling(Vec2 pixels) {
        finger.Press(Middle);
        finger.MoveBy(pixels, 5);
        finger.Release();
    }
    // The fingers start 500 pixels apart and only the thumb moves: 470 takes it to x 1070, just
    // inside the 1080 wide screen, so a larger zoom needs several pinches.
    void Pinch(float spreadBy) {
        Testing::TestFinger thumb(engine, 1);
        finger.Press({100, 960});
        thumb.Press({600, 960});
        thumb.MoveBy({spreadBy, 0}, 10);
        thumb.Release();
        finger.Release();
    }
    void Tap(std::string_view object) {
        finger.Tap(Vec2(service->GetCamera().WorldToScreenPoint(engine.Find(object).GetTransform().Position())));
    }

    Testing::ModulesEngine engine;
    Testing::TestFinger finger{engine};
    Ref<CameraService> service;
};

TEST_F(CameraTest, TheGroundStaysUnderTheFingerAndDriftsOnAfterAFling) {
    Load();
    const Vec3 held = Seen();
    finger.Press(Middle);
    // 540 + 270 is 810 and 960 + 480 is 1440, three quarters of the screen each way, hence the
    // viewport point (0.75, 0.75) below.
    finger.MoveBy({270, 480}, 10);
    engine.Run(1);
    EXPECT_LT(glm::distance(Seen({0.75f, 0.75f}), held), 0.01f);
    finger.Release();

    Fling({-200, 0});
    const float atRelease = Seen().x;
    engine.Run(4);
    const float atRest = Seen().x;
    EXPECT_GT(atRest, atRelease + 1);
    engine.Run(1);
    EXPECT_EQ(Seen().x, atRest);
}

TEST_F(CameraTest, NoFlingGlideOrZoomShowsAnythingBeyondTheLimits) {
    Load("orthographic: true, orthographicSize: 10");
    float furthest = 0;
    // Sampling in LateUpdate, after the service has ticked, catches an overshoot in a passing
    // frame as well as at rest.
    engine.GetRuntime()
        .On(Phase::LateUpdate)
        .Add({this, [&] {
                  const Vec3 lower = Seen(Vec2(0)), upper = Seen(Vec2(1));
                  furthest = std::max({furthest, -lower.x, -lower.z, upper.x, upper.z});
              }});
    // The view moves against the drag, so these push it at both lower limits, then at upper x and
    // lower z, then at both upper limits.
    for (const Vec2& direction : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
        for (int fling = 0; fling < 5; ++fling) {
            Fling(direction * 500.0f);
            engine.Run(0.5);
        }
    }
    service->CenterOn({500, 0, -500}, 0.5f);
    engine.Run(1);
    service->ZoomTo(1, 0.5f);
    engine.Run(1);
    EXPECT_NEAR(furthest, 30, 0.01);
}

TEST_F(CameraTest, APerspectiveViewStopsAtItsMarkers) {
    Load();
    for (const float far : {-100.0f, 100.0f}) {
        service->CenterOn({far, 0, far}, 0.5f);
        engine.Run(1);
        // The comparison gives 0 or 1: a far of -100 checks the lower left corner of the view
        // against (-30, 0, -30).
        EXPECT_LT(glm::distance(Seen(Vec2(far > 0)), Vec3(30, 0, 30) * glm::sign(far)), 0.1f) << far;
    }
}

TEST_F(CameraTest, APinchZoomsWithinItsRangeWithoutPanning) {
    Load();
    const auto distance = [&] { return glm::distance(service->GetTransform().Position(), Seen()); };
    EXPECT_NEAR(distance(), 30, 0.01);
    // Closing by 250 at a reducePinchFactor of 1000 is a quarter of the 20 units of zoom, so 30
    // grows to 35.
    Pinch(-250);
    EXPECT_NEAR(distance(), 35, 0.6);
    // Together these ask for 18.8 units, from 35 down to 16.2, and the range stops them at 20.
    Pinch(470);
    Pinch(470);
    EXPECT_NEAR(distance(), 20, 0.01);
    EXPECT_LT(glm::length(Seen()), 0.01f);
    EXPECT_TRUE(service->WorldCamera().ListeningEvents());
}

TEST_F(CameraTest, TheClosestOrthographicViewStillHasASize) {
    Load("orthographic: true");
    service->SetZoomFactor(-1);
    EXPECT_EQ(service->ZoomFactor(), 0);
    EXPECT_GT(service->GetCamera().orthographicSize, 0);
}

TEST_F(CameraTest, AGlideIgnoresSwipesAndCanBeAwaited) {
    Load();
    const RoutineHandle glide = service->CenterOn({5, 0, 8}, 0.5f);
    Fling({300, 0});
    EXPECT_TRUE(glide.IsRunning());
    engine.Run(1);
    EXPECT_FALSE(glide.IsRunning());
    EXPECT_LT(glm::distance(Seen(), Vec3(5, 0, 8)), 0.01f);
    EXPECT_TRUE(service->WorldCamera().ListeningEvents());
    // A duration of 0 moves at once and returns a handle that is already finished.
    EXPECT_FALSE(service->CenterOn(Vec3(0), 0).IsRunning());
}

TEST_F(CameraTest, CentringWithAnOffsetShowsTheTargetAboveTheMiddleAtTheNewZoom) {
    Load();
    // The second argument is the zoom factor here, not a duration. An offset of 1 puts the target
    // at viewport y 1, the top edge, instead of 0.5.
    service->CenterOn(Vec3(2, 0, 3), 0.2f, 1, 0.5f);
    engine.Run(1);
    EXPECT_FLOAT_EQ(service->ZoomFactor(), 0.2f);
    EXPECT_LT(glm::distance(Seen({0.5f, 1}), Vec3(2, 0, 3)), 0.05f);
}

TEST_F(CameraTest, AScriptLocksOnAnObjectAndGivesTheCameraBack) {
    Load();
    auto& scripts = Scenes::Active().GetContainer().Resolve<Core::ITxtCommandsCameraService>();
    scripts.LockOnElement(engine.Find("Rock"));
    Fling({300, 0});
    engine.Run(3);
    // The lock settles the view 4 units short of Rock on z, and the swipe leaves no trace.
    EXPECT_LT(glm::distance(Seen(), Vec3(3, 0, -4)), 0.01f);
    scripts.Unlock();
    Fling({300, 0});
    EXPECT_LT(Seen().x, 2.9f);
}

TEST_F(CameraTest, AStateGraphWaitsForEachGlide) {
    Load();
    engine.LoadScene(R"(
- name: Tour
  StateGraph:
    variables: {sight: Hut}
    states:
      Out:
        actions: [{$type: LockCamera}, {$type: CenterCameraOnPoint, focusPoint: [0, 0, 9], duration: 1}]
        transitions: {FINISHED: Back}
      Back: {actions: [{$type: CenterCameraOnElement, sceneObject: $sight}, {$type: UnlockCameraFromSceneElement}]}
)",
                     LoadMode::Additive, "Tour");
    StateGraph& tour = engine.Find<StateGraph>("Tour");
    tour.Start();
    // Just short of the one second glide, the graph must still be in Out. By 1.45 seconds it has
    // passed through Back, which centres on Hut and gives input back.
    engine.Run(0.95);
    EXPECT_EQ(tour.ActiveStateName(), "Out");
    EXPECT_NEAR(Seen().z, 9, 0.2);
    engine.Run(0.5);
    EXPECT_NEAR(Seen().x, -3, 0.01);
    EXPECT_TRUE(service->WorldCamera().ListeningEvents());
}

TEST_F(CameraTest, AHorizontalCameraDoesNotSlideForward) {
    Load("", "CameraBounds3d: {distance: 5, axis: HORIZONTAL}");
    Fling({100, 400});
    engine.Run(2);
    EXPECT_LT(Seen().x, -1);
    EXPECT_NEAR(Seen().z, 0, 0.001);
}

TEST_F(CameraTest, WallsHoldTheCameraItself) {
    Load("", "CameraInsideVolume3d: {leftPlane: /Lower, bottomPlane: /Lower, rightPlane: /Upper, topPlane: /Upper}");
    // The planes limit the position of the camera itself, not the ground it shows, so 90 and -90
    // end at 30 and -30.
    service->CenterOn({90, 0, -90}, 0);
    EXPECT_NEAR(service->GetTransform().Position().x, 30, 0.01);
    EXPECT_NEAR(service->GetTransform().Position().z, -30, 0.01);
}

TEST_F(CameraTest, ATapSelectsOnTheGameplayLayerUnlessFilteredOrCovered) {
    struct Picks : ISelectServiceEventsListener {
        void OnSceneObjectSelected(SceneObject& object) override { names.push_back(object.Name()); }
        std::vector<std::string> names;
    };
    Load();
    Container& container = engine.GetContainer();
    container.Bind<Picks>().As<ISelectServiceEventsListener>();
    container.BindInstance(Ref(&engine.Add<Core::FilteredInputModule>()));
    SelectModuleInstaller().InstallBindings(container);
    ISelectService& selection = engine.Resolve<ISelectService>();
    selection.Initialize();
    // A second Initialize must not make one tap count twice; the exact list at the end would show
    // it.
    selection.Initialize();

    // Rock is not on the Gameplay layer, so this tap picks nothing.
    Tap("Rock");
    Tap("Well");
    selection.Lock("Hut");
    Tap("Well");
    Tap("Hut");
    selection.Unlock();
    engine.Find("Cover").SetActive(true);
    engine.Step();
    Tap("Well");
    EXPECT_THAT(engine.Resolve<Picks>().names, testing::ElementsAre("Well", "Hut"));
}

} // namespace
} // namespace Velkaro::Prototype
