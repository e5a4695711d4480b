/*
 * Keeps a renderer's entry in the render world in step with its settings. The setters store the
 * value and then call `Relist`; enabling lists the renderer and disabling unlists it.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/reflect/type.h"
#include "engine/render/render_world.h"
#include "engine/scene/transform.h"

namespace Velkaro::Engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Property<&MeshRenderer::GetMesh, &MeshRenderer::SetMesh>("mesh");
    type.Property<&MeshRenderer::GetMaterial, &MeshRenderer::SetMaterial>("material");
    type.Property<&MeshRenderer::Tint, &MeshRenderer::SetTint>("tint");
    type.Property<&MeshRenderer::CastsShadows, &MeshRenderer::SetCastsShadows>("castsShadows");
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    Relist();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    Relist();
}

Material& MeshRenderer::TakeOwnMaterial() {
    // Copies even a material that is already its own, so a reference from an earlier call no
    // longer leads to the one in use.
    SetMaterial(_material ? std::make_shared<Material>(*_material) : std::make_shared<Material>());
    return *_material;
}

void MeshRenderer::SetTint(const Color& tint) {
    _tint = tint;
    Relist();
}

void MeshRenderer::SetCastsShadows(bool casts) {
    _castsShadows = casts;
    Relist();
}

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(_mesh ? _mesh->GetBounds() : Bounds(), GetTransform().WorldMatrix());
}

void MeshRenderer::OnEnable() {
    RenderWorld::Current().List(*this);
}

void MeshRenderer::OnDisable() {
    RenderWorld::Current().Unlist(*this);
}

void MeshRenderer::Relist() {
    // A disabled renderer only stores the change; `OnEnable` lists it later with whatever is set
    // by then.
    if (IsActiveAndEnabled())
        RenderWorld::Current().List(*this);
}

} // namespace Velkaro::Engine
