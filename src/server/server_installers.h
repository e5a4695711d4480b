#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Core {

class CoreServerSettings;
class WebCallJsonEngineSettings;
struct AssertionSystemSettings;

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
    std::shared_ptr<WebCallJsonEngineSettings> _webCallEngineSettings;
    std::shared_ptr<AssertionSystemSettings> _assertionSystem;
};

/// Has nothing to bind: the signer comes with `DICoreServerInstaller`.
class DISecurityInstaller : public Installer {
public:
    void InstallBindings(Container&) override {}
};

} // namespace Velkaro::Core
