#pragma once

#include "engine/render/frame_plan.h"
#include "engine/render/gl/objects.h"

#include <unordered_map>

namespace Velkaro::Engine::Gl {

/// Draws the meshes of a frame, and their shadows.
class MeshPainter {
public:
    MeshPainter();

    /// Takes the frame's instances, and lets go of the meshes that are gone.
    void BeginFrame(const FramePlan& plan);
    /// Leaves the shadow map bound as the framebuffer.
    void DrawShadows(const ViewPlan& view);
    void Draw(const FramePlan& plan, const ViewPlan& view);

private:
    struct Uploaded {
        explicit Uploaded(const Mesh& mesh);

        VertexArray layout;
        Buffer vertices;
    };

    void SetView(Program& program, const FramePlan& plan, const ViewPlan& view);
    void Shade(const MeshDraw& draw);
    void Submit(const MeshDraw& draw);

    Program _depthOnly;
    Program _surface;
    Program _water;
    Buffer _instances;
    Image _shadowMap;
    Framebuffer _shadowFramebuffer;
    std::unordered_map<Ref<const Mesh>, Uploaded> _meshes;
};

} // namespace Velkaro::Engine::Gl
