/*
 * Declares the steps with which a state graph moves, locks and frees the camera. CameraAction
 * gives them the service and the search for objects; CameraMoveAction adds the wait for a glide
 * and leaves only the destination to its subclasses.
 */
#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/state/state_graph.h"

namespace Velkaro::Prototype {

// Declared only: Service() turns the one into the other, which takes the full type, so it is
// defined in the .cpp.
class CameraService;
class ICameraService;

/// A step of a state graph that works the world camera. Objects are given by name or path.
class CameraAction : public StateAction {
public:
    static void Describe(Type<CameraAction>& type);

protected:
    ICameraService& Service() const;
    SceneObject& ObjectNamed(const Json& parameter) const;

private:
    Injected<CameraService> _cameraService;
};

/// Keeps its state active until the camera has arrived.
class CameraMoveAction : public CameraAction {
public:
    static void Describe(Type<CameraMoveAction>& type);

protected:
    // Asked for once per entry, when Move starts.
    virtual Vec3 Destination() const = 0;

private:
    void OnEnter() override { _move = StartRoutine(*this, Move()); }
    // Leaving early ends the routine, so that it cannot finish a state that is no longer active.
    void OnExit() override { _move.Stop(); }
    Routine Move();

    Json _duration = 0;
    RoutineHandle _move;
};

class CenterCameraOnElement final : public CameraMoveAction {
public:
    static void Describe(Type<CenterCameraOnElement>& type);

private:
    Vec3 Destination() const override;

    Json _sceneObject;
};

class CenterCameraOnPoint final : public CameraMoveAction {
public:
    static void Describe(Type<CenterCameraOnPoint>& type);

private:
    Vec3 Destination() const override;

    Json _focusPoint = 0;
};

class LockCamera final : public CameraAction {
    void OnEnter() override;
};

class LockCameraOnElement final : public CameraAction {
public:
    static void Describe(Type<LockCameraOnElement>& type);

private:
    void OnEnter() override;

    Json _sceneObject;
};

class UnlockCameraFromSceneElement final : public CameraAction {
    void OnEnter() override;
};

} // namespace Velkaro::Prototype
