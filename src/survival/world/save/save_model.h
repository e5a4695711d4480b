#pragma once

#include "engine/scene/installer.h"
#include "modules/resources/resource_controller.h"
#include "server/save/save_service.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/lives/lives_ports.h"
#include "survival/world/streak/streak_ports.h"
#include "survival/world/tutorials/tutorial_ports.h"

#include <optional>

namespace Velkaro::Core {
class ITimeProvider;
}

namespace Velkaro::Platform {
class IDeviceInfo;
}

namespace Velkaro::Prototype {
class IResourcesSystem;
}

namespace Velkaro::Drovane {

/// The survival game's progress. A fresh one holds none of its parts, and each system then keeps its own start.
struct DrovaneSavePersistentModel : Core::GamePersistentModelBase {
    static void Describe(Type<DrovaneSavePersistentModel>& type);

    std::string gameVersion;
    /// Only the resources that outlive a level.
    std::optional<Prototype::ResourcesSystemPersistentModel> globalResources;
    std::optional<LevelsPersistentModel> levels;
    std::optional<StreakPersistentModel> streak;
    std::optional<LivesPersistentModel> lives;
    std::optional<DrovaneTutorialPersistenceModel> tutorials;
};

/// Takes the snapshot of the running game, stamped with the server's time.
class DrovanePersistentModelGeneratorService final
    : public Core::IPersistentModelGeneratorService<DrovaneSavePersistentModel> {
public:
    static void Describe(Type<DrovanePersistentModelGeneratorService>& type);

    std::shared_ptr<DrovaneSavePersistentModel> GeneratePersistentModel() override;
    std::shared_ptr<DrovaneSavePersistentModel> CreateNewPersistentModel() override;

private:
    Injected<Core::ITimeProvider> _timeProvider;
    Injected<Platform::IDeviceInfo> _deviceInfo;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<ILevelsSystem> _levelsSystem;
    Injected<IStreakSystem> _streakSystem;
    Injected<ILivesSystem> _livesSystem;
    Injected<IDrovaneTutorialSystem> _tutorialSystem;
};

/// Hands a save to the systems, which have reset themselves before.
class DrovanePersistentModelLoadService final : public Core::ILoadService {
public:
    static void Describe(Type<DrovanePersistentModelLoadService>& type);

    /// Anything but a survival save is handed over as none, which changes nothing.
    Routine Load(std::shared_ptr<Core::GamePersistentModelBase> persistentModel) override;
    Routine Load(std::shared_ptr<DrovaneSavePersistentModel> model);
    /// No saved version throws the progress away.
    bool ShouldReset(const std::string& savedVersion) const;

private:
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<ILevelsSystem> _levelsSystem;
    Injected<IStreakSystem> _streakSystem;
    Injected<ILivesSystem> _livesSystem;
    Injected<IDrovaneTutorialSystem> _tutorialSystem;
};

class DrovaneSaveInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
