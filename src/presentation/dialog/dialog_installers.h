#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Core {

/// Binds `IDialogService`.
class DialogModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// Binds the script commands that drive the dialog box, and their memory of poses.
class DialogTxtCommandsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
