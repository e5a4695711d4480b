/*
 * Holds the zones of the running map in two lists, one in order of creation and one grouped by
 * template, and both have to change together. `Initialize` empties them and starts the services,
 * `Add` fills them, `Tick` drives the zones and `Dispose` tears it all down. Models, events,
 * static data and the loading of records are passed on to the injected services, while saving is
 * gathered here from the zones themselves.
 */
#include "city/simulation/zones/zones_system.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void ZonesSystem::Describe(Type<ZonesSystem>& type) {
    type.Inject<&ZonesSystem::_factory>();
    type.Inject<&ZonesSystem::_emitter>();
    type.Inject<&ZonesSystem::_staticModelsProvider>();
    type.Inject<&ZonesSystem::_persistenceLoadService>();
}

void ZonesSystem::Initialize() {
    _zones.clear();
    _zonesByTemplate.clear();
    _emitter->Initialize();
    _staticModelsProvider->Initialize();
}

void ZonesSystem::Dispose() {
    // The list is emptied before the first zone is disposed, so code that asks for `Zones()`
    // meanwhile finds none, and the loop walks a vector that nobody else can change.
    for (const Ref<ZoneController>& zone : std::exchange(_zones, {}))
        if (zone)
            zone->Dispose();
    _zonesByTemplate.clear();
    // The services go last, so a zone can still report to the emitter during its own `Dispose`.
    _emitter->Dispose();
    _staticModelsProvider->Dispose();
}

void ZonesSystem::Add(ZoneController& zone) {
    // Duplicates are not looked for: a zone added twice would be ticked twice and counted twice,
    // so add each once.
    _zones.emplace_back(&zone);
    // The group is chosen by the id at this moment. Adding a farm, a mill and a farm gives two
    // groups, of 2 and 1.
    const std::string& templateId = zone.TemplateId();
    auto group = std::ranges::find(_zonesByTemplate, templateId, &decltype(_zonesByTemplate)::value_type::first);
    if (group == _zonesByTemplate.end())
        group = _zonesByTemplate.insert(group, {templateId, {}});
    group->second.emplace_back(&zone);
}

int ZonesSystem::Count(std::string_view templateId) const {
    const auto group = std::ranges::find(_zonesByTemplate, templateId, &decltype(_zonesByTemplate)::value_type::first);
    if (group == _zonesByTemplate.end())
        return 0;
    // A zone that is gone is no longer counted.
    return static_cast<int>(
        std::ranges::count_if(group->second, [](const Ref<ZoneController>& zone) { return bool(zone); }));
}

// The size is read anew at each step, so a zone added during the pass is ticked in that same pass:
// with 3 zones, one added by the second gets index 3 and its turn.
void ZonesSystem::Tick(float deltaTime) {
    // By index: whoever hears of a finished build may add a zone.
    for (std::size_t i = 0; i < _zones.size(); ++i)
        if (ZoneController* zone = _zones[i].Get())
            zone->Tick(deltaTime);
}

std::shared_ptr<const ZoneStaticModel> ZonesSystem::FindStaticModel(std::string_view zoneTemplateId) const {
    return _staticModelsProvider->Find(zoneTemplateId);
}

std::shared_ptr<ZoneModel> ZonesSystem::CreateModel(std::string_view zoneTemplateId, std::string uniqueId) const {
    return _factory->CreateModel(zoneTemplateId, std::move(uniqueId));
}

void ZonesSystem::AddObserver(Ref<IZonesObserver> observer) {
    _emitter->AddObserver(std::move(observer));
}

void ZonesSystem::RemoveObserver(Ref<IZonesObserver> observer) {
    _emitter->RemoveObserver(std::move(observer));
}

ZoneSystemPersistentModel ZonesSystem::GeneratePersistentModel() const {
    ZoneSystemPersistentModel model;
    for (const Ref<ZoneController>& zone : _zones) {
        // A zone that is gone throws: leaving it out would write a city without it over the good save.
        const std::shared_ptr<ZonePersistentModel> record = zone->GeneratePersistentModel();
        // A zone may give no record and is then left out. `emplace` does not overwrite, so a
        // second record with the same id stops the save instead of losing one of the two.
        if (record && !model.zonesPerCell.emplace(record->id, record).second)
            throw Error("Two zones would be saved as {}", record->id);
    }
    return model;
}

void ZonesSystem::LoadPersistentModel(const std::optional<ZoneSystemPersistentModel>& model) {
    // With nothing saved the system stays as it is.
    if (!model)
        return;
    for (const auto& [key, record] : model->zonesPerCell)
        if (record)
            _persistenceLoadService->LoadPersistentModel(key, *record);
}

void ZonesModuleInstaller::InstallBindings(Container& container) {
    container.Bind<ZonesSystem>().As<IZonesSystem>();
}

} // namespace Velkaro::Kelm
