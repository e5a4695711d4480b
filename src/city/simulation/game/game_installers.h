#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Kelm {

/// Binds the city's static and dynamic model. It belongs in the project, as the login fills them.
class DIGameDataInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// Binds every module of the city scene.
class KelmGameInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
