#pragma once

#include "engine/scene/installer.h"
#include "presentation/tutorials/tutorials_system.h"

namespace Velkaro::Core {

/// Binds the tutorials system, its progress and its settings. `ITutorialEventsListener` is the game's to bind.
class TutorialModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// The tutorials on and below its object, in hierarchy order. It binds itself.
class DefaultTutorialControllerRepository final : public Installer, public ITutorialControllerRepository {
public:
    void InstallBindings(Container& container) override;
    std::vector<TutorialController*> GetTutorialControllers() const override;
};

class DefaultTutorialSettingsRepository final : public Object, public ITutorialSettingsRepository {
public:
    bool AreTutorialsDisabled() const override { return false; }
};

} // namespace Velkaro::Core
