#pragma once

#include "city/simulation/zones/zone_model.h"
#include "city/simulation/zones/zone_slot_controller.h"
#include "engine/container/injected.h"

namespace Velkaro::Kelm {

class IZonesEventsEmitter;

/// A building in the world: runs its build timer, reports its builds and shows the visual of its tier.
/// Whoever makes one calls `SetModel`, injects it, and calls `Initialize`.
class ZoneController : public Component {
public:
    static void Describe(Type<ZoneController>& type);

    static constexpr std::string_view BUILDING_SUFFIX = "building";

    virtual void SetModel(std::shared_ptr<ZoneModel> model);
    virtual void Initialize();
    virtual void Dispose() {}
    virtual void Tick(float deltaTime);
    /// The visual changes at the end of the frame.
    virtual void Refresh();

    bool HasModel() const { return _model != nullptr; }
    /// Throws when there is none.
    ZoneModel& Model() const;
    ZoneView& View() const;
    const ZoneSlotController& Slot() const { return _slot; }
    /// The model's; without one, that of the scene file.
    const std::string& TemplateId() const { return _model ? _model->TemplateId() : _templateId; }
    const std::string& UniqueId() const { return Model().UniqueId(); }

    bool CanLevelUp() const { return !Model().IsAtMaxLevel(); }
    /// Takes the next step, at once unless it is a timed build. It checks nothing and costs nothing.
    void StartBuilding();
    /// Ends one build at most; the time left over is dropped.
    void AddBuildingTime(float seconds);
    /// The only place where the level rises.
    void EndBuilding();

    virtual std::shared_ptr<ZonePersistentModel> GeneratePersistentModel() const;
    /// Reports nothing.
    virtual void LoadPersistentModel(const ZonePersistentModel& record);

protected:
    virtual void StartBuildingInternal() {}
    virtual void EndBuildingInternal() {}

    void WriteTo(ZonePersistentModel& record) const;
    void ReadFrom(const ZonePersistentModel& record);

private:
    Routine ShowCurrentState();
    std::string VisualSuffix(int rank) const;

    Injected<IZonesEventsEmitter> _eventsEmitter;
    std::string _templateId;
    std::shared_ptr<ZoneModel> _model;
    mutable Ref<ZoneView> _view;
    ZoneSlotController _slot;
};

} // namespace Velkaro::Kelm
