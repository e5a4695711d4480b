#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/installer.h"

namespace Velkaro::Core {

/// The hand that tutorials point with.
class IScreenPointerService {
public:
    virtual ~IScreenPointerService() = default;

    /// Over an interface element or a world object, moved by `offset` in canvas units.
    virtual void ShowScreenPointer(SceneObject* element, Vec2 offset, bool isStatic, Action<> onFinished) = 0;
    virtual void HideScreenPointer(Action<> onFinished) = 0;
};

/// The world camera as pointers see it. Bound by whoever owns that camera.
class IPointersCameraService {
public:
    virtual ~IPointersCameraService() = default;

    virtual Camera* GetCamera() const = 0;
    virtual float ZoomFactor() const = 0;
};

/// Binds `IScreenPointerService`, which drives the scene's `ScreenPointer`.
class PointersModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
