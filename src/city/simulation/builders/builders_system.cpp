/*
 * Keeps the count of free builders in step with building work. The free ones live in the BUILDER
 * resource, while this class holds only how many were added beyond its definition. Zone events
 * drive the resource: a start spends one and an end may return one.
 */
#include "city/simulation/builders/builders_system.h"

#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/reflect/type.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {

void BuildersSystemPersistentModel::Describe(Type<BuildersSystemPersistentModel>& type) {
    type.Field<&BuildersSystemPersistentModel::additionalBuilders>("additionalBuilders");
}

void BuildersSystem::Describe(Type<BuildersSystem>& type) {
    type.Inject<&BuildersSystem::_resourcesSystem>();
    type.Inject<&BuildersSystem::_zonesSystem>();
}

// The count is reset here, so a saved model must be loaded afterwards or its value is lost.
void BuildersSystem::InitializeInternal() {
    _buildersController = _resourcesSystem->Find(eResource::BUILDER);
    _additionalBuilders = 0;
    _zonesSystem->AddObserver(this);
}

void BuildersSystem::DisposeInternal() {
    _zonesSystem->RemoveObserver(this);
}

// Only asks and reserves nothing: the builder is spent in OnZoneStartBuilding. False until
// initialisation has found the resource.
bool BuildersSystem::CanStartBuilding() const {
    return _buildersController && _buildersController->Amount() > 0;
}

void BuildersSystem::AddAdditionalBuilder() {
    // First, since it is what makes room in the resource.
    ++_additionalBuilders;
    _buildersController->Add(1);
}

void BuildersSystem::LoadPersistentModel(const std::optional<BuildersSystemPersistentModel>& model) {
    if (model)
        _additionalBuilders = model->additionalBuilders;
}

void BuildersSystem::OnZoneStartBuilding(ZoneController&) {
    _buildersController->Spend(1);
}

void BuildersSystem::OnZoneEndBuilding(ZoneController& zone) {
    const ZoneModel& model = zone.Model();
    // If a tier begins at level 6, an end at 6 returns a builder, and one at 7 adds none.
    const bool tookABuilder = model.Level() == 1 || model.Level() == model.MinLevelInTier();
    if (tookABuilder)
        _buildersController->Add(1);
}

} // namespace Velkaro::Kelm
