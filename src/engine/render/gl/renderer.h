#pragma once

#include "engine/render/gl/list_painter.h"
#include "engine/render/gl/mesh_painter.h"

namespace Velkaro::Engine::Gl {

/// Turns the loaded scenes into a picture with OpenGL ES 3.
class Renderer {
public:
    Renderer();

    /// Into the window's own framebuffer.
    void Draw();
    Texture Capture();

private:
    void DrawFrame(GLuint output);
    void DrawSnapshot(const ViewPlan& view);
    void DrawView(const ViewPlan& view, const SceneTarget& target, bool isFirst);
    /// Copies what was drawn into `output`, through the camera's effect.
    void Develop(const Camera& camera, const SceneTarget& source, GLuint output);

    FramePlan _plan;
    MeshPainter _meshes;
    ListPainter _lists;
    Program _effect;
    VertexArray _noVertices;
    Material _noEffect;
    std::optional<SceneTarget> _scene;
};

} // namespace Velkaro::Engine::Gl
