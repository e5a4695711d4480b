/*
 * Binds `JsonSystem` in a container as the implementation of `IJsonSystem`.
 */
#pragma once

#include "engine/scene/installer.h"
#include "kernel/json/json_system.h"

namespace Velkaro::Core {

class DIJsonInstaller : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<JsonSystem>().As<IJsonSystem>(); }
};

} // namespace Velkaro::Core
