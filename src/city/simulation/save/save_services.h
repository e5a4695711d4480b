#pragma once

#include "city/simulation/save/save_model.h"
#include "engine/container/injected.h"
#include "engine/scene/installer.h"
#include "kernel/fwd.h"
#include "modules/fwd.h"
#include "platform/fwd.h"

namespace Velkaro::Kelm {

class ILocalQuestsSystem;

/// A preference: true from a load that threw the progress away until the player has been told.
inline constexpr std::string_view USER_PROGRESS_RESET = "USER_PROGRESS_RESET";

class BuildersSystem;
class InnovationsSystem;
class MapsSystem;
class ProsperitySystem;

/// Takes the snapshot of the running city.
class KelmPersistentModelGeneratorService : public Core::IPersistentModelGeneratorService<KelmSavePersistentModel> {
public:
    static void Describe(Type<KelmPersistentModelGeneratorService>& type);

    std::shared_ptr<KelmSavePersistentModel> GeneratePersistentModel() override;
    std::shared_ptr<KelmSavePersistentModel> CreateNewPersistentModel() override;

private:
    Injected<Core::ITimeProvider> _timeProvider;
    Injected<Platform::IDeviceInfo> _deviceInfo;
    Injected<ILocalQuestsSystem> _localQuestsSystem;
    Injected<Core::ITutorialProgressService> _tutorialProgressService;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Prototype::IStatisticsSystem> _statisticsSystem;
    Injected<MapsSystem> _mapsSystem;
    Injected<ProsperitySystem> _prosperitySystem;
    Injected<InnovationsSystem> _innovationsSystem;
    Injected<BuildersSystem> _buildersSystem;
};

/// Hands a save to the initialised modules, or a new one in its place when it is from too old a version of the game.
class KelmPersistentModelLoadService : public Core::ILoadService {
public:
    static void Describe(Type<KelmPersistentModelLoadService>& type);

    static constexpr std::string_view RESET_VERSION_KEY = "reset-user-progress-version";

    /// Ends when the map is there with all that stands on it. Anything but a city's save loads nothing.
    Routine Load(std::shared_ptr<Core::GamePersistentModelBase> persistentModel) override;
    /// During a load, and for good after one that threw: the modules then hold only a part of the save.
    bool IsLoadUnfinished() const { return _isLoadUnfinished; }

    /// Whether the saved version is the older one. Missing parts count as 0, and those that are no number are skipped.
    bool ShouldReset(const std::optional<std::string>& savedVersion) const;

private:
    Injected<ILocalQuestsSystem> _localQuestsSystem;
    Injected<Core::ITutorialProgressService> _tutorialProgressService;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Prototype::IStatisticsSystem> _statisticsSystem;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    bool _isLoadUnfinished = false;
    Injected<BuildersSystem> _buildersSystem;
    Injected<ProsperitySystem> _prosperitySystem;
    Injected<InnovationsSystem> _innovationsSystem;
    Injected<MapsSystem> _mapsSystem;
};

class KelmSaveInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
