#pragma once

#include "city/simulation/zones/zone_controller.h"
#include "city/simulation/zones/zone_persistent_model.h"
#include "city/simulation/zones/zones_events.h"
#include "engine/scene/installer.h"

#include <optional>
#include <ranges>

namespace Velkaro::Kelm {

// A game binds these three, and `IZonesEventsEmitter`.

class IZonesFactory {
public:
    virtual ~IZonesFactory() = default;

    /// An empty `uniqueId` asks for a new one. An unknown template throws.
    virtual std::shared_ptr<ZoneModel> CreateModel(std::string_view zoneTemplateId, std::string uniqueId) const = 0;
};

class IZonesStaticModelsProvider {
public:
    virtual ~IZonesStaticModelsProvider() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual const std::vector<std::shared_ptr<const ZoneStaticModel>>& StaticModels() const = 0;
    // These two give null for an unknown id.
    virtual std::shared_ptr<const ZoneStaticModel> Find(std::string_view zoneTemplateId) const = 0;
    virtual std::shared_ptr<const ZoneBonusStaticModel> FindZoneBonus(std::string_view zoneBonusId) const = 0;
};

class IZonesPersistenceLoadService {
public:
    virtual ~IZonesPersistenceLoadService() = default;

    /// Brings one saved zone back.
    virtual void LoadPersistentModel(std::string_view cellKey, const ZonePersistentModel& record) = 0;
};

/// The zones of the running map, in the order they were made. The `FindAll`s are lazy ranges of plain pointers; no zone
/// may be added while one is walked.
class IZonesSystem {
public:
    virtual ~IZonesSystem() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;

    virtual const std::vector<Ref<ZoneController>>& Zones() const = 0;
    /// The zone has its model.
    virtual void Add(ZoneController& zone) = 0;

    template <class T = ZoneController>
    auto FindAll() const {
        return Zones() | std::views::transform([](const auto& zone) { return dynamic_cast<T*>(zone.Get()); }) |
               std::views::filter([](const T* zone) { return zone != nullptr; });
    }
    template <class T = ZoneController>
    auto FindAll(std::string templateId) const {
        return FindAll<T>() |
               std::views::filter([id = std::move(templateId)](const T* zone) { return zone->TemplateId() == id; });
    }
    /// Of the zones that are still there.
    virtual int Count(std::string_view templateId) const = 0;
    /// Null when there is none.
    template <class T = ZoneController>
    T* Find(std::string_view zoneUniqueId) const {
        for (const Ref<ZoneController>& zone : Zones())
            if (zone && zone->UniqueId() == zoneUniqueId)
                if (T* found = dynamic_cast<T*>(zone.Get()))
                    return found;
        return nullptr;
    }

    /// Null when there is none.
    virtual std::shared_ptr<const ZoneStaticModel> FindStaticModel(std::string_view zoneTemplateId) const = 0;
    /// The model belongs to no zone yet.
    virtual std::shared_ptr<ZoneModel> CreateModel(std::string_view zoneTemplateId,
                                                   std::string uniqueId = {}) const = 0;

    virtual void AddObserver(Ref<IZonesObserver> observer) = 0;
    virtual void RemoveObserver(Ref<IZonesObserver> observer) = 0;

    virtual ZoneSystemPersistentModel GeneratePersistentModel() const = 0;
    virtual void LoadPersistentModel(const std::optional<ZoneSystemPersistentModel>& model) = 0;
};

/// Keeps and ticks the zones, and leaves all that is a game's own to the four services that the game binds.
class ZonesSystem : public virtual IZonesSystem {
public:
    static void Describe(Type<ZonesSystem>& type);

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;

    const std::vector<Ref<ZoneController>>& Zones() const override { return _zones; }
    void Add(ZoneController& zone) override;
    int Count(std::string_view templateId) const override;
    std::shared_ptr<const ZoneStaticModel> FindStaticModel(std::string_view zoneTemplateId) const override;
    std::shared_ptr<ZoneModel> CreateModel(std::string_view zoneTemplateId, std::string uniqueId = {}) const override;

    void AddObserver(Ref<IZonesObserver> observer) override;
    void RemoveObserver(Ref<IZonesObserver> observer) override;

    ZoneSystemPersistentModel GeneratePersistentModel() const override;
    void LoadPersistentModel(const std::optional<ZoneSystemPersistentModel>& model) override;

private:
    Injected<IZonesFactory> _factory;
    Injected<IZonesEventsEmitter> _emitter;
    Injected<IZonesStaticModelsProvider> _staticModelsProvider;
    Injected<IZonesPersistenceLoadService> _persistenceLoadService;
    std::vector<Ref<ZoneController>> _zones;
    /// The same zones by template, which the price and the locks of each build count again.
    std::vector<std::pair<std::string, std::vector<Ref<ZoneController>>>> _zonesByTemplate;
};

/// Binds `IZonesSystem`, for a game that needs no zones system of its own.
class ZonesModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
