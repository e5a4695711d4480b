#pragma once

#include "engine/container/injected.h"
#include "engine/physics/fwd.h"
#include "engine/scene/component.h"

#include <vector>

namespace Velkaro::Kelm {

/// A region's scenery, with the obstacles that keep villagers out while it is locked.
class RegionView : public Component {
public:
    static void Describe(Type<RegionView>& type);

    int Region() const { return _region; }
    void SetRegion(int region) { _region = region; }

    /// Takes every collider below, active or not, as an obstacle.
    void FindObstacles();
    void AddObstacle(Collider& obstacle);
    void SetPathfindingObstaclesActive(bool isActive);

    // For scenery that shows the work of unlocking. The plain view shows none.
    virtual void ShowBuilding() {}
    virtual void SetUnlockProgress(float /*progress*/) {}
    virtual void HideUnlocking() {}

private:
    int _region = 0;
    std::vector<Ref<Collider>> _pathfindingObstacles;
};

class RegionsUseCases;

/// Lets a developer's button unlock a region.
class RegionsHacks : public Component {
public:
    static void Describe(Type<RegionsHacks>& type);

    void UnlockNextRegion();

    int region = 2;

private:
    Injected<RegionsUseCases> _regionsUseCases;
};

} // namespace Velkaro::Kelm
