#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Core {

/// Binds a warehouse of each kind of runtime object, each also as its `IWarehouse<T>`.
class DIWarehousesInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class DICharacterInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class DIPlayerInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

namespace BaseGame {

class DIFactoriesInstaller : public Installer {
public:
    void InstallBindings(Container&) override {}
};

/// Binds the warehouses that the base game's systems ask for.
class DIWarehousesInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace BaseGame

} // namespace Velkaro::Core
