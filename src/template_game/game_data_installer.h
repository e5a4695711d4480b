#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::TemplateGame {

/// Binds the static and the dynamic model as the framework has them.
class DIGameDataInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::TemplateGame
