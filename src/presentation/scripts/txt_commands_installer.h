#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Core {

class TxtCommandBase;
class TxtCommandEngine;

/// Adds a command to the language. The keyword is upper case.
template <class Command>
void BindTxtCommand(Container& container, std::string_view keyword) {
    container.Bind<Command>().template As<TxtCommandBase>().WithId(keyword).Transient();
}

/// Binds the script engine, the event service, the targetables and the general commands. Its tap filter covers the
/// interface only: a game with a world binds its own `ITxtCommandsSelectService` later, and the camera port with it.
class TxtCommandsModuleInstaller final : public Installer {
public:
    static void Describe(Type<TxtCommandsModuleInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<TxtCommandEngine> _txtCommandEngine;
};

/// Binds `ITxtEventService` alone, for a scene that runs no scripts but has menus and buttons that report to it.
class TxtEventServiceInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
