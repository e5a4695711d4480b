#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "modules/walk/unit_walk_controller.h"

namespace Velkaro::Kelm {

/// Hears how a villager's walk goes. It must be an `Object`.
class IVillagerNavigatorEventsEmitter {
public:
    virtual ~IVillagerNavigatorEventsEmitter() = default;

    virtual void OnStart() = 0;
    virtual void OnMoving(float speed, const Vec3& direction) = 0;
    virtual void OnArrived() = 0;
};

/// Walks its object along a found path, and turns it at the corners and at the end.
class VillagerNavigator : public Component,
                          public Prototype::INavigationUnit,
                          public Prototype::INavigationEventsListener {
public:
    static void Describe(Type<VillagerNavigator>& type);

    void Initialize(IVillagerNavigatorEventsEmitter& listener);
    void Tick(float deltaTime);

    /// Counts as an arrival.
    void PlaceAt(const Vec3& position, const Quat& rotation);
    /// Arrives once it has turned to `rotation`. Where there is no path it never does.
    void MoveTo(const Vec3& position, const Quat& rotation);
    void MoveTo(const Vec3& position) { MoveTo(position, Rotation()); }
    void CancelMove() { Stop(); }

    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
    void ResetSpeedMultiplier() { SetSpeedMultiplier(1); }
    float CurrentSpeed() const { return _isMoving ? Speed() : 0; }
    const Ref<PathRequester>& PathfindingSeeker() const { return _seeker; }

    Vec3 Position() const override;
    void SetPosition(const Vec3& position) override;
    Quat Rotation() const override;
    void SetRotation(const Quat& rotation) override;
    float Speed() const override { return _speed * _speedMultiplier; }
    void SetSpeed(float speed) override { _speed = speed; }
    float RotationSpeed() const override { return _rotationSpeed; }
    bool IsMoving() const override { return _isMoving; }
    void SetIsMoving(bool isMoving) override { _isMoving = isMoving; }
    Transform& UnitTransform() const override { return GetTransform(); }

    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(const Vec3& direction) override;
    void OnNavigationError(const std::string&) override {}

private:
    void Stop();
    void Arrive();
    Tween Rotate(const Quat& target);

    Injected<Prototype::UnitWalkSystem> _walkSystem;
    float _speed = 3;
    /// Degrees a second.
    float _rotationSpeed = 90;
    float _speedMultiplier = 1;
    Ref<PathRequester> _seeker;
    std::unique_ptr<Prototype::UnitWalkController> _walkController;
    Ref<IVillagerNavigatorEventsEmitter> _listener;
    Quat _targetRotation{1, 0, 0, 0};
    Vec3 _lastDirection{0};
    bool _isMoving = false;
};

} // namespace Velkaro::Kelm
