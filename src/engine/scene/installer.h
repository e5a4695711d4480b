#pragma once

#include "engine/container/container.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

/// Binds services. When a scene loads, its installers on active objects run in hierarchy order, before anything is
/// injected. An installer without members can also be run by another: `HarbourInstaller().InstallBindings(container)`.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace Velkaro::Engine
