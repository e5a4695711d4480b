/*
 * Builds the cover of a locked region, one cell at a time. Cover puts a patch on the cell,
 * registers it as an obstacle and hangs copies of the cell's meshes and perhaps a cloud under it,
 * so they all go when the patch does. SetUnlockProgress then shrinks the clouds that Cover has
 * recorded.
 */
#include "city/simulation/grid/region_veil.h"

#include "city/simulation/grid/cell_view.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/pose.h"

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
    SetPositionOf(obstacle.GetTransform(), PositionOf(cell.GetTransform()));
    AddObstacle(obstacle);

    // Copies what the cell shows at this moment; later changes to the cell do not reach the
    // likeness.
    for (const MeshRenderer* original : cell.Owner().GetComponentsInChildren<MeshRenderer>()) {
        SceneObject& likeness = SceneObject::Create("Likeness", &obstacle.Owner());
        SetPositionOf(likeness.GetTransform(), PositionOf(original->GetTransform()));
        SetRotationOf(likeness.GetTransform(), RotationOf(original->GetTransform()));
        MeshRenderer& renderer = likeness.AddComponent<MeshRenderer>();
        renderer.SetMesh(original->GetMesh());
        renderer.SetTint(original->Tint());
        renderer.SetMaterial(_material);
        renderer.SetCastsShadows(false);
    }

    if (chance.Value() >= _cloudChance)
        return;
    Transform& cloud = Instantiate(*_cloudTemplate, &obstacle.Owner()).GetTransform();
    // Up to 30 degrees either way, and half a turn more for some: 10 becomes 10 or 190.
    SetLocalEulerAnglesOf(cloud, {0, chance.Range(-30.0f, 30.0f) + 180 * chance.Range(0, 2), 0});
    _clouds.push_back({&cloud, chance.Range(0.75f, 1.25f)});
    SetLocalScaleOf(cloud, Vec3(_clouds.back().scale));
}

void RegionVeil::SetUnlockProgress(float progress) {
    // Starts from the recorded scale, so repeated calls do not add up: 1.2 at a progress of 0.25
    // gives 0.9.
    for (const Cloud& cloud : _clouds)
        SetLocalScaleOf(*cloud.transform, Vec3(cloud.scale * (1 - progress)));
}

} // namespace Velkaro::Kelm
