/*
 * Checks that an enabled `CameraImageEffect` hands its material to the camera on the same object,
 * and that disabling it clears the camera's effect at once, with no step in between.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "template_game/scene/scene_components.h"
#include "template_game/types.h"
#include "tests/presentation/support/presentation_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::TemplateGame {
namespace {

TEST(CameraImageEffect, ThePictureGoesThroughItsMaterialWhileItIsOn) {
    Testing::ClientSetup setup;
    setup.types = {RegisterTemplateGameTypes};
    Testing::PresentationEngine engine(std::move(setup));
    engine.LoadScene(R"(
- name: View
  Camera: {}
  CameraImageEffect: {effectMaterial: {vignette: 0.5}}
)");
    Camera& camera = engine.Find<Camera>("View");
    ASSERT_TRUE(camera.effect);
    // One half has an exact binary form, so exact comparison holds here.
    EXPECT_EQ(camera.effect->vignette, 0.5f);

    engine.Find<CameraImageEffect>("View").SetEnabled(false);
    EXPECT_FALSE(camera.effect);
}

} // namespace
} // namespace Velkaro::TemplateGame
