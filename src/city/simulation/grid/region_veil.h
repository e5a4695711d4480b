#pragma once

#include "city/simulation/regions/region_view.h"
#include "engine/core/math.h"
#include "engine/fwd.h"
#include "engine/render/fwd.h"

namespace Velkaro::Kelm {

class CellView;

/// Stands in for a locked region's hidden cells: a pale likeness of them under clouds, which keeps villagers out.
/// The clouds melt while the region unlocks, and the likeness goes with the obstacles.
class RegionVeil : public RegionView {
public:
    static void Describe(Type<RegionVeil>& type);

    void Cover(const CellView& cell, RandomSource& chance);
    void SetUnlockProgress(float progress) override;

private:
    struct Cloud {
        Ref<Transform> transform;
        float scale;
    };

    /// Carries the obstacle's collider.
    Ref<Collider> _patchTemplate;
    Ref<SceneObject> _cloudTemplate;
    float _cloudChance = 0.3f;
    std::shared_ptr<Material> _material;
    std::vector<Cloud> _clouds;
};

} // namespace Velkaro::Kelm
