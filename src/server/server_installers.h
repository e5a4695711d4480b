#pragma once

#include "kernel/diagnostics/assertion_system.h"
#include "server/calls/call_engine.h"

namespace Velkaro::Core {

class CoreServerSettings;

/// Binds the connection to the game server. Its object also carries the `WebCallJsonEngine` and `GenericDownloader`.
/// The game binds its `IGameStaticModel` and `IGameDynamicModel` in the same container.
class DICoreServerInstaller : public Installer {
public:
    static void Describe(Type<DICoreServerInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<CoreServerSettings> _settings;
    bool _bindUserModel = true;
};

/// Binds the debug settings of the call engine and of the assertion system.
class DebugSettings : public Installer {
public:
    static void Describe(Type<DebugSettings>& type);

    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<WebCallJsonEngineSettings> _webCallEngineSettings = std::make_shared<WebCallJsonEngineSettings>();
    std::shared_ptr<AssertionSystemSettings> _assertionSystem = std::make_shared<AssertionSystemSettings>();
};

/// Makes the character call known, which no system of the framework sends yet.
class DICharacterServiceInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// Has nothing to bind: the signer comes with `DICoreServerInstaller`.
class DISecurityInstaller : public Installer {
public:
    void InstallBindings(Container&) override {}
};

} // namespace Velkaro::Core
