/*
 * Checks what the camp scene does to the game around it: which decorations show at a level, and
 * where its cameras go in the camera stack. The fixture loads a base scene with the stack, and
 * each test adds the camp on top only if it needs one.
 */
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "survival/types.h"
#include "survival/world/camp/camp_system.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using Velkaro::Testing::TestEngine;

constexpr std::string_view CampScene = R"(
- name: CampCamera
  Camera: {}
- name: Decorations
  CampVisuals: {}
  children:
    - {name: Tent, CampVisual: {minLevel: 3}}
    - {name: Fence, active: false, CampVisual: {minLevel: 2, hasMaxLevel: true, maxLevel: 4}}
)";

struct CampFixture : testing::Test {
    CampFixture() {
        engine.LoadScene("- {name: World, Camera: {}, CameraStack: {}}\n- {name: Sky, Camera: {}}\n", LoadMode::Replace,
                         "Game");
        stack = &engine.Find<CameraStack>("World");
    }

    // Loaded additively, so that the World camera and its stack stay alive beside the camp.
    void LoadCamp() { engine.LoadScene(std::string(CampScene), LoadMode::Additive, "Drovane - Camp"); }

    TestEngine engine{{RegisterSurvivalTypes}};
    CameraStack* stack = nullptr;
};

TEST_F(CampFixture, ADecorationShowsInItsRangeOfLevelsBothEndsIncluded) {
    LoadCamp();
    SceneObject& tent = engine.Find("Tent");
    SceneObject& fence = engine.Find("Fence");
    std::vector<std::string> shown;
    for (int level = 1; level <= 5; ++level) {
        CampVisualsUseCases().RefreshVisuals(level);
        shown.push_back(std::string(tent.IsActiveSelf() ? "T" : "-") + (fence.IsActiveSelf() ? "F" : "-"));
    }
    // Tent starts at 3 and has no upper end, Fence runs from 2 to 4. Level 1 shows neither, level
    // 2 only Fence, 3 and 4 both, and 5 only Tent.
    EXPECT_THAT(shown, ElementsAre("--", "-F", "TF", "TF", "T-"));
}

TEST_F(CampFixture, TheCampsCamerasGoRightAfterTheFirstOverlayAndLeaveWithTheCamp) {
    Camera& sky = engine.Find<Camera>("Sky");
    CampEventsEmitter emitter;
    LoadCamp();
    // Sky exists but is not in the stack yet, and the camp's camera needs a first overlay to
    // follow.
    EXPECT_ANY_THROW(emitter.OnAfterLoadingCampScene()) << "nothing to go after";

    stack->Add(sky);
    Camera& campCamera = engine.Find<Camera>("CampCamera");
    emitter.OnAfterLoadingCampScene();
    EXPECT_THAT(stack->Overlays(), ElementsAre(Ref<Camera>(&sky), Ref<Camera>(&campCamera)));

    emitter.OnBeforeUnloadingCampScene();
    EXPECT_THAT(stack->Overlays(), ElementsAre(Ref<Camera>(&sky)));
}

TEST_F(CampFixture, ACampWithoutDecorationsSaysSo) {
    // No camp is loaded here; the call logs an error and returns instead of throwing.
    CampVisualsUseCases().RefreshVisuals(1);
    EXPECT_THAT(engine.log.Take(LogLevel::Error), ElementsAre("Not possible to get CampVisuals"));
}

} // namespace
} // namespace Velkaro::Drovane
