/*
 * Drives a zone from one level to the next and keeps its visual in step. StartBuilding either
 * completes an instant step on the spot or sets the building flag, after which Tick feeds time
 * through AddBuildingTime until EndBuilding raises the level. Progress is kept in the ZoneModel
 * and the visual in the ZoneView; Refresh joins the two with a routine that spawns the visual for
 * the current tier and then collects its slots. SetModel has to come first, because Model() throws
 * without one.
 */
#include "city/simulation/zones/zone_controller.h"

#include "city/simulation/attributes/attribute_inputs.h"
#include "city/simulation/zones/zone_persistent_model.h"
#include "city/simulation/zones/zone_view.h"
#include "city/simulation/zones/zones_events.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

namespace {

/// A saved time of 0 means that no build runs, so one that has only just begun is saved with this.
constexpr float LeastSavedBuildingTime = 0.001f;

} // namespace

void ZoneController::Describe(Type<ZoneController>& type) {
    type.Inject<&ZoneController::_eventsEmitter>();
    type.Field<&ZoneController::_templateId>("templateId");
}

void ZoneController::SetModel(std::shared_ptr<ZoneModel> model) {
    _model = std::move(model);
    AttributeInputs::Changed();
}

// A missing model is only logged here: Tick then skips the zone, while whatever goes through
// Model() throws. The slots stay empty until a Refresh has run its routine, and this method starts
// none.
void ZoneController::Initialize() {
    View().Initialize();
    if (!_model)
        Log::Error("Null MODEL {}", Name());
    _slot = {};
}

void ZoneController::Tick(float deltaTime) {
    if (!_model || !_model->IsBuilding())
        return;
    AddBuildingTime(deltaTime);
    View().Tick(deltaTime);
}

void ZoneController::Refresh() {
    // Each turn refreshes the zones that yield, which mostly show the right visual already.
    if (View().HasSpawnedCorrectVisual(VisualSuffix(Model().Tier() + 1)))
        return;
    // Not the member function: a zone on a hidden cell has to keep up too.
    Engine::StartRoutine(*this, ShowCurrentState());
}

ZoneModel& ZoneController::Model() const {
    if (!_model)
        throw Error("The zone {} has no model", Name());
    return *_model;
}

ZoneView& ZoneController::View() const {
    if (!_view)
        _view = Owner().GetComponentInChildren<ZoneView>(Search::IncludeInactive);
    return *_view;
}

void ZoneController::StartBuilding() {
    if (!Model().NextLevelNeedsBuilding()) {
        // The level-up is reported while the model still holds the old level. EndBuilding then
        // raises it and reports the end of a build as well, so an instant step sends both events.
        _eventsEmitter->OnZoneLevelUp(*this);
        EndBuilding();
        return;
    }
    _model->SetIsBuilding(true);
    Refresh();
    StartBuildingInternal();
    _eventsEmitter->OnZoneStartBuilding(*this);
}

// A 60-second build that stands at 59.5 and gets 2 more seconds ends here, and EndBuilding puts
// the timer back to 0 for the next build.
void ZoneController::AddBuildingTime(float seconds) {
    ZoneModel& model = Model();
    model.SetBuildingTime(model.BuildingTime() + seconds);
    if (model.BuildingTime() >= static_cast<float>(model.TotalBuildingTime()))
        EndBuilding();
}

// The level rises before the hook and the event, so both read the new one, while the new visual
// follows only at the end of the frame.
void ZoneController::EndBuilding() {
    ZoneModel& model = Model();
    model.SetIsBuilding(false);
    model.SetBuildingTime(0);
    model.SetLevel(model.Level() + 1);
    Refresh();
    EndBuildingInternal();
    _eventsEmitter->OnZoneEndBuilding(*this);
}

std::shared_ptr<ZonePersistentModel> ZoneController::GeneratePersistentModel() const {
    auto record = std::make_shared<ZonePersistentModel>();
    record->id = UniqueId();
    WriteTo(*record);
    return record;
}

void ZoneController::LoadPersistentModel(const ZonePersistentModel& record) {
    ReadFrom(record);
    Refresh();
}

void ZoneController::WriteTo(ZonePersistentModel& record) const {
    const ZoneModel& model = Model();
    record.templateId = model.TemplateId();
    record.uniqueId = model.UniqueId();
    record.level = model.Level();
    // A build at 0 seconds is saved as 0.001 and one at 12.5 as 12.5, because ReadFrom takes a
    // value other than 0 as the sign of a running build.
    record.buildingProduction = model.IsBuilding() ? std::max(model.BuildingTime(), LeastSavedBuildingTime) : 0;
    record.instanceIndex = model.InstanceIndex();
}

void ZoneController::ReadFrom(const ZonePersistentModel& record) {
    ZoneModel& model = Model();
    model.SetUniqueId(record.uniqueId);
    model.SetBuildingTime(record.buildingProduction);
    model.SetInstanceIndex(record.instanceIndex);
    model.SetLevel(record.level);
    if (record.buildingProduction != 0)
        model.SetIsBuilding(true);
}

Routine ZoneController::ShowCurrentState() {
    // A zone that shows nothing yet makes do with a lower tier's visual, and tries one a frame.
    int tiersDown = 0;
    do {
        // The model is read after the wait, so changes made later in the same frame still count.
        // In tier 2 the suffixes tried are "03", "02", "01" and so on while nothing is in the
        // scene; if an older visual is there, the loop stops after the first try.
        co_await EndOfFrame();
        View().Spawn(VisualSuffix(Model().Tier() + 1 - tiersDown));
    } while (!View().HasInstantiatedInstance() && ++tiersDown <= Model().Tier() + 1);
    _slot.RefreshSlots(View().InstanceInScene());
}

// IsBuilt is tested first, so a built zone on its way to a new tier keeps its numbered visual; the
// building suffix is for the first build alone.
std::string ZoneController::VisualSuffix(int rank) const {
    if (Model().IsBuilt())
        return fmt::format("{:02}", rank);
    return std::string(Model().IsBuilding() ? BUILDING_SUFFIX : "");
}

} // namespace Velkaro::Kelm
