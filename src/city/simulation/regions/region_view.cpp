/*
 * Keeps the colliders that block a region and switches them on or off together. The list is filled
 * by a search below the owner or one collider at a time, and a region's controller turns it off
 * when the region opens.
 */
#include "city/simulation/regions/region_view.h"

#include "city/simulation/regions/regions_system.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void RegionView::Describe(Type<RegionView>& type) {
    type.Field<&RegionView::_region>("region");
    type.Field<&RegionView::_pathfindingObstacles>("pathfindingObstacles");
    type.Operation<&RegionView::FindObstacles>("FindObstacles");
}

// Replaces the list, so a collider added by hand before this call stays only if the search finds
// it too.
void RegionView::FindObstacles() {
    const std::vector<Collider*> colliders = Owner().GetComponentsInChildren<Collider>(Search::IncludeInactive);
    _pathfindingObstacles.assign(colliders.begin(), colliders.end());
}

void RegionView::AddObstacle(Collider& obstacle) {
    _pathfindingObstacles.emplace_back(&obstacle);
}

void RegionView::SetPathfindingObstaclesActive(bool isActive) {
    for (const Ref<Collider>& obstacle : _pathfindingObstacles)
        if (obstacle)
            obstacle->Owner().SetActive(isActive);
}

void RegionsHacks::Describe(Type<RegionsHacks>& type) {
    type.Field<&RegionsHacks::region>("region");
    type.Operation<&RegionsHacks::UnlockNextRegion>("UnlockNextRegion");
    type.Inject<&RegionsHacks::_regionsUseCases>();
}

// The number stays as it was set; a second call asks for the same region.
void RegionsHacks::UnlockNextRegion() {
    _regionsUseCases->UnlockRegion(region);
}

} // namespace Velkaro::Kelm
