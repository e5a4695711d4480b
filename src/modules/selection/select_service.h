#pragma once

#include "engine/container/injected.h"
#include "engine/input/fwd.h"
#include "engine/scene/installer.h"
#include "presentation/fwd.h"

namespace Velkaro::Prototype {

class ISelectServiceEventsListener {
public:
    virtual ~ISelectServiceEventsListener() = default;
    virtual void OnSceneObjectSelected(SceneObject& sceneObject) = 0;
};

/// Turns a tap on the world into the selection of an object.
class ISelectService {
public:
    virtual ~ISelectService() = default;

    /// The one name that may be selected; empty for any.
    virtual const std::string& ObjectNameFilter() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Only the object of that name takes taps, in the world and on the interface.
    virtual void Lock(const std::string& objectName) = 0;
    virtual void Unlock() = 0;
};

class CameraService;

/// Selects among the colliders on one layer, as the world camera sees them.
class SelectService : public Object, public ISelectService {
public:
    static void Describe(Type<SelectService>& type);

    static constexpr std::string_view LAYER_MASK_NAME = "Gameplay";

    const std::string& ObjectNameFilter() const override { return _objectNameFilter; }
    void Initialize() override;
    void Dispose() override { UnSubscribeToEvents(); }
    void Lock(const std::string& objectName) override;
    void Unlock() override;

    bool IsFilterEnabled() const { return !_objectNameFilter.empty(); }
    bool IsSubscribedToEvents() const;
    void SubscribeToEvents();
    void UnSubscribeToEvents();

private:
    void OnSimpleTap(const Gesture& gesture) const;

    Injected<ISelectServiceEventsListener> _listener;
    Injected<Core::FilteredInputModule> _filteredInputModule;
    std::string _objectNameFilter;
    Injected<CameraService> _cameraService;
};

/// Binds `ISelectService`. The game binds its listener.
class SelectModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Prototype
