/*
 * Puts a scene object under a walk controller's command and records what the controller reports.
 * The component is both the unit that gets moved and the listener, so `Join` passes `this` twice,
 * and it has to run before anything uses `controller`. Position and rotation go straight to the
 * scene's transform, while speed and the moving flag live here.
 */
#pragma once

#include "engine/navigation/path_requester.h"
#include "engine/scene/transform.h"
#include "modules/walk/unit_walk_controller.h"

namespace Velkaro::Testing {

/// A unit that counts what it hears of its walks.
class Walker : public Component, public Prototype::INavigationUnit, public Prototype::INavigationEventsListener {
public:
    Prototype::UnitWalkController& Join(Prototype::UnitWalkSystem& system, bool useCurves = false) {
        // Takes the PathRequester of the same object, so that one is added first. A second `Join`
        // would destroy the old controller before making the new one.
        controller.emplace(GetComponent<PathRequester>(), this, this, useCurves);
        controller->Initialize(system);
        return *controller;
    }

    Vec3 Position() const override { return GetTransform().Position(); }
    void SetPosition(const Vec3& position) override { GetTransform().SetPosition(position); }
    Quat Rotation() const override { return GetTransform().Rotation(); }
    void SetRotation(const Quat& rotation) override { GetTransform().SetRotation(rotation); }
    float Speed() const override { return _speed; }
    void SetSpeed(float speed) override { _speed = speed; }
    float RotationSpeed() const override { return 0; }
    bool IsMoving() const override { return _isMoving; }
    void SetIsMoving(bool isMoving) override { _isMoving = isMoving; }
    Transform& UnitTransform() const override { return GetTransform(); }

    void OnNavigationCompleted() override { ++arrivals; }
    // Keeps the latest direction only; earlier turns are overwritten.
    void OnNavigationSegmentCompleted(const Vec3& direction) override { heading = direction; }
    void OnNavigationError(const std::string&) override { ++errors; }

    std::optional<Prototype::UnitWalkController> controller;
    Vec3 heading{0};
    int arrivals = 0;
    int errors = 0;

private:
    float _speed = 1;
    bool _isMoving = false;
};

} // namespace Velkaro::Testing
