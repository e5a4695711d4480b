/*
 * Gathers the state of the running modules into one save model, and hands such a model back to
 * them on loading. Generating fills a fresh model from one module after another. Loading first
 * compares the save's version with a reset version from the globals and swaps in an empty model if
 * the save is older. It then feeds the modules in sequence and waits for the map last. The
 * installer binds both services under their core interfaces.
 */
#include "city/simulation/save/save_services.h"

#include "city/progression/quests/local_quests_system.h"
#include "city/simulation/game/city_settings.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "kernel/time/time_provider.h"
#include "kernel/utils/preferences_x.h"
#include "modules/globals/globals.h"
#include "modules/resources/resources_system.h"
#include "platform/device_info.h"
#include "server/save/save_core_installer.h"

namespace Velkaro::Kelm {

using Prototype::eStatisticScope;

void KelmPersistentModelGeneratorService::Describe(Type<KelmPersistentModelGeneratorService>& type) {
    using Self = KelmPersistentModelGeneratorService;
    type.Inject<&Self::_timeProvider>();
    type.Inject<&Self::_deviceInfo>();
    type.Inject<&Self::_localQuestsSystem>();
    type.Inject<&Self::_tutorialProgressService>();
    type.Inject<&Self::_resourcesSystem>();
    type.Inject<&Self::_statisticsSystem>();
    type.Inject<&KelmPersistentModelGeneratorService::_mapsSystem>();
    type.Inject<&KelmPersistentModelGeneratorService::_prosperitySystem>();
    type.Inject<&KelmPersistentModelGeneratorService::_innovationsSystem>();
    type.Inject<&KelmPersistentModelGeneratorService::_buildersSystem>();
}

std::shared_ptr<KelmSavePersistentModel> KelmPersistentModelGeneratorService::CreateNewPersistentModel() {
    return std::make_shared<KelmSavePersistentModel>();
}

std::shared_ptr<KelmSavePersistentModel> KelmPersistentModelGeneratorService::GeneratePersistentModel() {
    auto model = CreateNewPersistentModel();
    model->timestamp = _timeProvider->Time();
    // ShouldReset reads this on a later load; a save without it is never reset.
    model->gameVersion = _deviceInfo->AppVersion();
    model->maps = _mapsSystem->GeneratePersistentModel();
    model->prosperity = _prosperitySystem->GeneratePersistentModel();
    model->globalResources = _resourcesSystem->GenerateGlobalResourcesPersistentModel();
    model->innovations = _innovationsSystem->GeneratePersistentModel();
    model->globalStatistics = _statisticsSystem->GeneratePersistentModel(eStatisticScope::GLOBAL);
    model->builders = _buildersSystem->GeneratePersistentModel();
    model->localQuests = _localQuestsSystem->SaveQuests();
    model->tutorials = _tutorialProgressService->GeneratePersistentData();
    return model;
}

void KelmPersistentModelLoadService::Describe(Type<KelmPersistentModelLoadService>& type) {
    using Self = KelmPersistentModelLoadService;
    type.Inject<&Self::_localQuestsSystem>();
    type.Inject<&Self::_tutorialProgressService>();
    type.Inject<&Self::_resourcesSystem>();
    type.Inject<&Self::_statisticsSystem>();
    type.Inject<&Self::_globalsSystem>();
    type.Inject<&KelmPersistentModelLoadService::_buildersSystem>();
    type.Inject<&KelmPersistentModelLoadService::_prosperitySystem>();
    type.Inject<&KelmPersistentModelLoadService::_innovationsSystem>();
    type.Inject<&KelmPersistentModelLoadService::_mapsSystem>();
}

Routine KelmPersistentModelLoadService::Load(std::shared_ptr<Core::GamePersistentModelBase> persistentModel) {
    auto saved = std::dynamic_pointer_cast<KelmSavePersistentModel>(persistentModel);
    // A null pointer fails the cast just as a model of another type does; neither touches the
    // flag, the preference or a module.
    if (!saved)
        co_return;
    // Nothing here catches, so an exception from a step below skips the last line and leaves the
    // flag set.
    _isLoadUnfinished = true;

    const bool reset = ShouldReset(saved->gameVersion);
    // Written on each load that gets this far, so one without a reset also clears a true left by
    // an earlier load.
    Core::PreferencesX::SetBool(USER_PROGRESS_RESET, reset);
    // Only the local pointer changes: the caller's model stays as it was, and the modules are
    // given empty records rather than null.
    if (reset)
        saved = std::make_shared<KelmSavePersistentModel>();

    _buildersSystem->LoadPersistentModel(saved->builders);
    _statisticsSystem->LoadPersistentModel(saved->globalStatistics, eStatisticScope::GLOBAL);
    _prosperitySystem->LoadPersistentModel(saved->prosperity);
    _resourcesSystem->LoadPersistentModel(saved->globalResources);
    _innovationsSystem->LoadPersistentModel(saved->innovations);
    _localQuestsSystem->LoadQuests(saved->localQuests);
    // A save that holds null here is passed over. After a reset the record exists, so it is
    // loaded, empty.
    if (saved->tutorials)
        _tutorialProgressService->LoadPersistentData(*saved->tutorials);
    co_await _mapsSystem->LoadPersistentModel(saved->maps);

    _isLoadUnfinished = false;
}

bool KelmPersistentModelLoadService::ShouldReset(const std::optional<std::string>& savedVersion) const {
    // With no version on either side there is nothing to compare, and the progress is kept.
    if (!savedVersion || savedVersion->empty())
        return false;
    const std::vector<std::string> saved = Strings::Split(*savedVersion, '.');
    const std::string resetVersion = _globalsSystem->GetString(RESET_VERSION_KEY);
    if (resetVersion.empty())
        return false;
    const std::vector<std::string> required = Strings::Split(resetVersion, '.');

    // Only the saved version's own parts are compared. A part the reset version lacks counts as 0, so that a
    // save of 1.3.0 is never taken for older than a reset version written "1.3".
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // Parts are compared as numbers, not as text: 1.10 against a reset version of 1.9 gives 10
        // against 9, so the save is kept.
        const std::optional<double> have = TryParseDouble(saved[i]);
        const std::optional<double> need = i < required.size() ? TryParseDouble(required[i]) : 0.0;
        // The first pair that differs decides: 1.2.5 against 1.3 stops at 2 < 3 and resets, and
        // the 5 is never looked at.
        if (have && need && *have != *need)
            return *have < *need;
    }
    return false;
}

void KelmSaveInstaller::InstallBindings(Container& container) {
    container.BindInstance(CitySettings::Get().saveSettings);
    Core::SaveCoreInstaller<KelmSavePersistentModel>().InstallBindings(container);
    container.Bind<KelmPersistentModelGeneratorService>()
        .As<Core::IPersistentModelGeneratorService<KelmSavePersistentModel>>();
    container.Bind<KelmPersistentModelLoadService>().As<Core::ILoadService>();
}

} // namespace Velkaro::Kelm
