#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/input/fwd.h"
#include "engine/render/fwd.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "presentation/fwd.h"

namespace Velkaro::Kelm {

/// Where a ray meets the level ground at height 0, if that lies ahead.
std::optional<Vec3> HitGround(const Ray& ray);

/// Turns each tap that misses the interface into a point on the ground.
class SelectSystem : public Core::SingletonBehaviour<SelectSystem> {
public:
    static void Describe(Type<SelectSystem>& type);

    void Initialize() override;
    void Dispose() override;
    void Enable() { _detectsTaps = true; }
    void Disable() { _detectsTaps = false; }

    /// Only the object of that name is to take taps. Points still come: their listeners apply the filter.
    void Lock(const std::string& objectName);
    void Unlock();
    const std::string& ObjectNameFilter() const { return _objectNameFilter; }
    bool IsFilterEnabled() const { return !_objectNameFilter.empty(); }

    Signal<Vec3> onCollisionDetected;

private:
    void OnSimpleTap(const Gesture& gesture);
    void DetectSelectCollisions(Vec2 screenPoint);

    Injected<Core::FilteredInputModule> _filteredInputModule;
    /// The main camera unless set.
    Ref<Camera> _mainCamera;
    bool _detectsTaps = false;
    std::string _objectNameFilter;
};

} // namespace Velkaro::Kelm
