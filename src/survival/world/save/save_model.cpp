/*
 * Turns the running game into one save object and hands such an object back to the systems. The
 * generator asks the levels system, and the other systems where they are bound, for their parts
 * and stores them in the model; the loader walks the same parts in the same order and passes them
 * back. An empty part reaches its system as a null pointer, except the global resources, which go
 * over as the optional itself. The installer binds both services and cannot do so without the
 * prototype settings.
 */
#include "survival/world/save/save_model.h"

#include "engine/core/error.h"
#include "kernel/time/time_provider.h"
#include "kernel/utils/preferences_x.h"
#include "modules/resources/resources_system.h"
#include "modules/settings/base_prototype_settings.h"
#include "platform/device_info.h"
#include "server/save/save_core_installer.h"

namespace Velkaro::Drovane {

using Self = DrovanePersistentModelGeneratorService;

// A new part needs a Field here, a line in GeneratePersistentModel and one in Load. The timestamp
// has no Field because it is inherited.
void DrovaneSavePersistentModel::Describe(Type<DrovaneSavePersistentModel>& type) {
    type.Base<Core::GamePersistentModelBase>();
    type.Field<&DrovaneSavePersistentModel::gameVersion>("gameVersion");
    type.Field<&DrovaneSavePersistentModel::globalResources>("globalResources");
    type.Field<&DrovaneSavePersistentModel::levels>("levels");
    type.Field<&DrovaneSavePersistentModel::streak>("streak");
    type.Field<&DrovaneSavePersistentModel::lives>("lives");
    type.Field<&DrovaneSavePersistentModel::tutorials>("tutorials");
}

void DrovanePersistentModelGeneratorService::Describe(Type<DrovanePersistentModelGeneratorService>& type) {
    type.Inject<&Self::_timeProvider>();
    type.Inject<&Self::_deviceInfo>();
    type.InjectOptional<&Self::_resourcesSystem>();
    type.Inject<&Self::_levelsSystem>();
    type.InjectOptional<&Self::_streakSystem>();
    type.InjectOptional<&Self::_livesSystem>();
    type.InjectOptional<&Self::_tutorialSystem>();
}

std::shared_ptr<DrovaneSavePersistentModel> DrovanePersistentModelGeneratorService::GeneratePersistentModel() {
    auto model = std::make_shared<DrovaneSavePersistentModel>();
    model->timestamp = _timeProvider->Time();
    model->gameVersion = _deviceInfo->AppVersion();
    // Without the system the optional stays empty, and so it does for the streak, lives and
    // tutorials below.
    if (_resourcesSystem)
        model->globalResources = _resourcesSystem->GenerateGlobalResourcesPersistentModel();
    model->levels = _levelsSystem->GeneratePersistentModel();
    if (_streakSystem)
        model->streak = _streakSystem->GeneratePersistentModel();
    if (_livesSystem)
        model->lives = _livesSystem->GeneratePersistentModel();
    if (_tutorialSystem)
        model->tutorials = _tutorialSystem->GeneratePersistenceModel();
    return model;
}

std::shared_ptr<DrovaneSavePersistentModel> DrovanePersistentModelGeneratorService::CreateNewPersistentModel() {
    // Neither the time nor the version is stamped here.
    return std::make_shared<DrovaneSavePersistentModel>();
}

void DrovanePersistentModelLoadService::Describe(Type<DrovanePersistentModelLoadService>& type) {
    type.InjectOptional<&DrovanePersistentModelLoadService::_resourcesSystem>();
    type.Inject<&DrovanePersistentModelLoadService::_levelsSystem>();
    type.InjectOptional<&DrovanePersistentModelLoadService::_streakSystem>();
    type.InjectOptional<&DrovanePersistentModelLoadService::_livesSystem>();
    type.InjectOptional<&DrovanePersistentModelLoadService::_tutorialSystem>();
}

Routine DrovanePersistentModelLoadService::Load(std::shared_ptr<Core::GamePersistentModelBase> persistentModel) {
    // The cast gives null for another model type as well as for null. Its result has the derived
    // pointer type, so the call picks the other overload and does not come back here.
    return Load(std::dynamic_pointer_cast<DrovaneSavePersistentModel>(persistentModel));
}

template <class T>
static const T* PartOf(const std::optional<T>& part) {
    // The pointer leads into the model's own optional, so it holds only as long as the model does.
    return part ? &*part : nullptr;
}

Routine DrovanePersistentModelLoadService::Load(std::shared_ptr<DrovaneSavePersistentModel> model) {
    if (!model)
        co_return;
    // Written after the null check, so a call without a survival save leaves the flag as it was.
    Core::PreferencesX::SetBool("USER_PROGRESS_RESET", false);
    if (_resourcesSystem)
        _resourcesSystem->LoadPersistentModel(model->globalResources);
    _levelsSystem->LoadPersistentModel(PartOf(model->levels));
    if (_streakSystem)
        _streakSystem->LoadPersistentModel(PartOf(model->streak));
    if (_livesSystem)
        _livesSystem->LoadPersistentModel(PartOf(model->lives));
    if (_tutorialSystem)
        _tutorialSystem->LoadPersistentModel(PartOf(model->tutorials));
}

bool DrovanePersistentModelLoadService::ShouldReset(const std::string&) const {
    return false;
}

void DrovaneSaveInstaller::InstallBindings(Container& container) {
    const auto settings = Prototype::BasePrototypeSettings::GetSettings();
    // Checked before the first binding, so a failure leaves nothing half bound by this installer.
    if (!settings)
        throw Error("The survival game has no settings/BasePrototypeSettings, which hold its save settings");
    container.BindInstance(settings->saveSettings);
    Core::SaveCoreInstaller<DrovaneSavePersistentModel>().InstallBindings(container);
    container.Bind<DrovanePersistentModelGeneratorService>()
        .As<Core::IPersistentModelGeneratorService<DrovaneSavePersistentModel>>();
    container.Bind<DrovanePersistentModelLoadService>().As<Core::ILoadService>();
}

} // namespace Velkaro::Drovane
