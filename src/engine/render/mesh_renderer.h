#pragma once

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

/// Shows a mesh while it is enabled. All renderers of one mesh and material take one draw call, whatever their tints.
class MeshRenderer final : public Component {
public:
    static void Describe(Type<MeshRenderer>& type);

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);
    /// Shared with whoever else has it. None is plain and lit.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    /// Swaps the material for a copy that only this renderer has.
    Material& TakeOwnMaterial();

    /// Multiplies the colours. An alpha below 1 makes it see-through.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint);
    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts);

    /// Around the mesh as it stands in the world.
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    /// Files it anew after a change.
    void Relist();

    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    Color _tint;
    bool _castsShadows = true;
    struct MeshGroup* _group = nullptr;
    std::size_t _slot = 0;
};

} // namespace Velkaro::Engine
