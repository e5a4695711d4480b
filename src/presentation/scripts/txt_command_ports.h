#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"

#include <string>

// What scripts need of the game that they run in.
namespace Velkaro::Core {

/// Decides which object takes taps.
class ITxtCommandsSelectService {
public:
    virtual ~ITxtCommandsSelectService() = default;

    /// Only the object of this name accepts taps.
    virtual void Lock(const std::string& name) = 0;
    virtual void UnLock() = 0;
};

/// The world camera. A scene without one leaves this unbound, and its scripts do without "CAMERA".
class ITxtCommandsCameraService {
public:
    virtual ~ITxtCommandsCameraService() = default;

    virtual void CenterOn(Vec3 position, float time) = 0;
    /// Stops touch panning.
    virtual void Lock() = 0;
    virtual void LockOnElement(SceneObject& element) = 0;
    virtual void Unlock() = 0;
    virtual void ZoomTo(float zoom, float time) = 0;
};

/// The pointing hand. A `type` of 0 is the moving hand, any other the still one. Offsets are canvas units.
class ITxtCommandPointerService {
public:
    virtual ~ITxtCommandPointerService() = default;

    virtual void PointToInterface(Transform& target, Vec2 offset, int type, Action<> onShown) = 0;
    virtual void PointToWorld(Transform& target, Vec3 offset, int type, Action<> onShown) = 0;
    virtual void FollowWorldObject(SceneObject& worldObject, Vec3 offset, Action<> onShown) = 0;
    virtual void HidePointers(Action<> onHidden) = 0;
};

} // namespace Velkaro::Core
