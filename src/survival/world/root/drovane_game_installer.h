#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Core {
class RoutineExecutor;
}

namespace Velkaro::Drovane {

class DrovaneGameSystem;

/// Binds every module of the survival game scene, in the order in which their services are bound to each other.
class DrovaneGameInstaller final : public Installer {
public:
    static void Describe(Type<DrovaneGameInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<DrovaneGameSystem> _gameSystem;
    /// Where plain objects start their frame routines.
    Ref<Core::RoutineExecutor> _routineExecutor;
};

/// Binds the bus of named events for the whole run.
class DrovaneEventsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
