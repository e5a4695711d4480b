/*
 * Bakes shapes written as YAML into meshes and checks their volume, bounds, colours and error
 * messages. Bake() mounts the text as a model file under a new path and loads it through the
 * assets, so a mistake surfaces as an exception of the load.
 */
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/render/mesh.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro {
namespace {

using testing::HasSubstr;

struct Models : testing::Test {
    std::shared_ptr<Mesh> Bake(const std::string& shapes) {
        const std::string path = fmt::format("models/sample{}", ++count);
        Assets::Mount(path + ".yaml", "shapes: " + shapes);
        return Assets::Load<Mesh>(path);
    }

    Testing::TestEngine engine;
    int count = 0;
};

/// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    const auto vertices = mesh.Vertices();
    // Adds up the signed volumes of the tetrahedra between the origin and each triangle, three
    // vertices at a time. A triangle turned the wrong way counts with the opposite sign.
    for (std::size_t i = 0; i < vertices.size(); i += 3)
        volume += glm::dot(vertices[i].position, glm::cross(vertices[i + 1].position, vertices[i + 2].position)) / 6;
    return volume;
}

TEST_F(Models, ShapesAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // Round shapes are measured with their facets: the cone with 4 sides stands on a square of
    // area 2, so at height 3 it holds 2 * 3 / 3 = 2.
    const std::pair<const char*, float> cases[] = {
        {"box: [2, 3, 4]", 24},          {"box: 3, taper: 0", 9},
        {"box: 2, bevel: 0.1", 7.88f},   {"prism: [2, 1, 2]", 2.598f},
        {"cylinder: [2, 1, 2]", 3},      {"cone: [2, 3, 2], sides: 4", 2},
        {"sphere: 2, sides: 96", 4.18f}, {"sphere: [2, 1, 2], sides: 96, dome: true", 2.09f},
        {"roof: [2, 1, 1]", 1.119f},
    };
    for (const auto& [shape, volume] : cases) {
        EXPECT_NEAR(VolumeOf(*Bake(fmt::format("[{{{}, at: [5, 1, 2]}}]", shape))), volume, 0.02f) << shape;
        // Mirroring in x and z makes four copies. A reflection reverses a triangle's winding, so a
        // copy left like that would subtract its volume.
        EXPECT_NEAR(VolumeOf(*Bake(fmt::format("[{{{}, at: [5, 1, 2], mirror: xz}}]", shape))), 4 * volume, 0.08f)
            << shape;
    }
}

TEST_F(Models, PosesRepeatsAndIncludedModelsCompose) {
    Assets::Mount("models/post.yaml", "shapes: [{box: [1, 2, 1], at: [0, 0, 3], color: wood}]");
    const auto fence = Bake(R"([{model: models/post, turn: 90, scale: 2, at: [0, 1, 0], recolor: {wood: "#FF0000"},
                                 repeat: {count: 3, step: [0, 0, 5]}}])");

    // The turn brings the post from z = 3 to x = 3 and the scale doubles it: x 5 to 7, y 0 to 4, z
    // -1 to 1. Neither the offset nor the step is scaled: y rises by 1, and the last of three
    // posts stands 10 further along z, up to 11.
    EXPECT_LT(glm::distance(fence->GetBounds().Min(), Vec3(5, 1, -1)), 1e-4f);
    EXPECT_LT(glm::distance(fence->GetBounds().Max(), Vec3(7, 5, 11)), 1e-4f);
    for (const MeshVertex& vertex : fence->Vertices())
        ASSERT_TRUE(vertex.color.r > 200 && vertex.color.g == 0);
}

TEST_F(Models, MistakesNameTheFileAndTheReason) {
    Assets::Mount("models/loop.yaml", "shapes: [{model: models/loop}]");
    const std::pair<const char*, const char*> cases[] = {
        {"[{box: 1, sides: 5}]", "\"sides\" means nothing"},
        {"[{box: 1},\n  {box: 1, color: mauve}]", "line 2: the palette has no colour \"mauve\""},
        {"[{box: [1, 0, 1]}]", "above 0"},
        {"[{torus: 1}]", "expected a box"},
        {"[{cone: 1, sides: 2}]", "from 3"},
        {"[{model: models/none}]", "no model"},
        {"[{model: models/loop}]", "contains itself"},
    };
    for (const auto& [shapes, reason] : cases)
        EXPECT_THAT(std::bind_front(&Models::Bake, this, shapes),
                    testing::ThrowsMessage<ParseError>(AllOf(HasSubstr("models/sample"), HasSubstr(reason))));
}

} // namespace
} // namespace Velkaro
