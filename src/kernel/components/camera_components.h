#pragma once

#include "engine/render/camera.h"

namespace Velkaro::Core {

/// Keeps its +z pointing away from the main camera, so that a flat thing is seen from the front.
class LookAtCamera : public Component {
    void OnCreate() override { _camera = Camera::Main(); }
    void OnUpdate() override;

    Ref<Camera> _camera;
};

/// Gives its own camera the lens of the camera above it.
class OverlayMainCamera : public Component {
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Camera> _camera;
    Ref<Camera> _parentCamera;
};

/// Runs its own camera only for a moment, to draw a picture into a texture.
class SnapshotCamera : public Component {
public:
    static void Describe(Type<SnapshotCamera>& type);

    void TakeSnapshot();
    const std::shared_ptr<Texture>& TargetTexture() const { return _targetTexture; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// What the screen's size is divided by.
    int _resolutionDownsampling = 1;
    /// In seconds.
    float _exposureTime = 0;

    std::shared_ptr<Texture> _targetTexture;
    Ref<Camera> _camera;
    float _elapsedTime = 0;
    bool _isOpen = false;
};

/// Puts its canvas into the world, at a given density.
class WorldCanvasFitter : public Component {
public:
    static void Describe(Type<WorldCanvasFitter>& type);

    void Resize();

private:
    void OnCreate() override { Resize(); }

    float _pixelsPerUnit = 32;
};

} // namespace Velkaro::Core
