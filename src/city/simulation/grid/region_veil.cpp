#include "city/simulation/grid/region_veil.h"

#include "city/simulation/grid/cell_view.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace Velkaro::Kelm {

void RegionVeil::Describe(Type<RegionVeil>& type) {
    type.Base<RegionView>();
    type.Field<&RegionVeil::_patchTemplate>("patchTemplate");
    type.Field<&RegionVeil::_cloudTemplate>("cloudTemplate");
    type.Field<&RegionVeil::_cloudChance>("cloudChance");
    type.Field<&RegionVeil::_material>("material");
}

void RegionVeil::Cover(const CellView& cell, RandomSource& chance) {
    Collider& obstacle = Instantiate(*_patchTemplate, &Owner());
    obstacle.GetTransform().SetPosition(cell.GetTransform().Position());
    AddObstacle(obstacle);

    for (const MeshRenderer* original : cell.Owner().GetComponentsInChildren<MeshRenderer>()) {
        SceneObject& likeness = SceneObject::Create("Likeness", &obstacle.Owner());
        likeness.GetTransform().SetPosition(original->GetTransform().Position());
        likeness.GetTransform().SetRotation(original->GetTransform().Rotation());
        MeshRenderer& renderer = likeness.AddComponent<MeshRenderer>();
        renderer.SetMesh(original->GetMesh());
        renderer.SetTint(original->Tint());
        renderer.SetMaterial(_material);
        renderer.SetCastsShadows(false);
    }

    if (chance.Value() >= _cloudChance)
        return;
    Transform& cloud = Instantiate(*_cloudTemplate, &obstacle.Owner()).GetTransform();
    cloud.SetLocalEulerAngles({0, chance.Range(-30.0f, 30.0f) + 180 * chance.Range(0, 2), 0});
    _clouds.push_back({&cloud, chance.Range(0.75f, 1.25f)});
    cloud.SetLocalScale(Vec3(_clouds.back().scale));
}

void RegionVeil::SetUnlockProgress(float progress) {
    for (const Cloud& cloud : _clouds)
        cloud.transform->SetLocalScale(Vec3(cloud.scale * (1 - progress)));
}

} // namespace Velkaro::Kelm
