#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace Velkaro::Engine {

class Camera;
class CameraStack;
class Light;
class ParticleSystem;

/// One copy of a mesh, as the graphics processor reads it.
struct MeshInstance {
    MeshInstance() = default;
    MeshInstance(const Mat4& toWorld, const Color& color);

    void Place(const Mat4& toWorld);
    Vec3 Position() const { return {rows[0][3], rows[1][3], rows[2][3]}; }

    /// The first three rows of the matrix to the world, in plain floats, as a frame copies thousands of these and a
    /// vector of glm's is copied member by member.
    std::array<std::array<float, 4>, 3> rows;
    PackedColor tint;
};

/// The enabled renderers of one mesh and material, side by side with all that a frame needs of them.
struct MeshGroup {
    struct Member {
        explicit Member(MeshRenderer& source);

        /// Catches up with a move of the transform; the renderer itself is listed anew at each change.
        void Place(const Bounds& meshBounds);

        MeshRenderer* renderer;
        const Transform* transform;
        std::uint32_t version;
        /// The bit of its object's layer.
        std::uint32_t layer;
        Vec3 center;
        float radius;
        float top;
        bool castsShadows;
        bool mirrored;
        MeshInstance instance;
    };

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::vector<Member> members;
    // As the members stood at the last refresh, so that a view can take or leave them all at once.
    /// Around the spheres of all members; false when one of them stands nowhere that a box can hold.
    bool boxed = false;
    Vec3 min{0};
    Vec3 max{0};
    /// The bits of the members' layers.
    std::uint32_t layers = 0;
    /// A member came, went, moved or was listed anew since the last refresh.
    bool changed = true;
};

/// Everything that has a part in the picture. Components sign in while they are enabled.
class RenderWorld final : public Object {
public:
    RenderWorld();
    ~RenderWorld() override;

    static RenderWorld& Current();

    /// Also takes in a change to a renderer that is listed already.
    void List(MeshRenderer& renderer);
    void Unlist(MeshRenderer& renderer);
    /// Lists the renderers of an object again once it has moved to another layer.
    static void Relayered(SceneObject& object);
    /// A transform that a renderer shows may have moved, itself or with one above it.
    static void Moved(Transform& transform);
    /// Catches up with the renderers whose transforms moved, and with where each group whose members came, went or
    /// moved stands. What did not move costs nothing.
    void Refresh();

    const std::vector<std::unique_ptr<MeshGroup>>& Groups() const { return _groups; }

    std::vector<Camera*> cameras;
    /// Their overlays draw right after their base camera, and nowhere else.
    std::vector<const CameraStack*> cameraStacks;
    std::vector<const Light*> lights;
    std::vector<const ParticleSystem*> particleSystems;

private:
    /// Works out where the group stands.
    static void Enclose(MeshGroup& group);
    /// The component, if it is a renderer that is listed. The class is final, so its table tells a renderer apart
    /// without a cast.
    static MeshRenderer* Listed(Component* component) {
        if (&component->GetType() != &TypeOf<MeshRenderer>())
            return nullptr;
        auto* renderer = static_cast<MeshRenderer*>(component);
        return renderer->_group ? renderer : nullptr;
    }

    /// The one of the run, which hears of the moves of many hundreds of transforms a frame.
    static inline RenderWorld* _current = nullptr;

    std::vector<std::unique_ptr<MeshGroup>> _groups;
    /// Groups whose last member left, with no mesh, kept for the next group that is made.
    std::vector<std::unique_ptr<MeshGroup>> _emptied;
    /// The transforms of listed renderers that told of a change since the last refresh, each once.
    std::vector<Transform*> _moved;
};

} // namespace Velkaro::Engine
