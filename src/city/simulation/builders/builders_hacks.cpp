/*
 * Backs the developer buttons: Describe exposes AddZone and AddBuilder as operations, along with
 * the fields that AddZone reads when it runs. The work is passed on to the injected zone use cases
 * and builders system, so the injection must come before a press.
 */
#include "city/simulation/builders/builders_hacks.h"

#include "city/simulation/builders/builders_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"
#include "kernel/data/data_reader.h"

namespace Velkaro::Kelm {

void BuildingsHacks::Describe(Type<BuildingsHacks>& type) {
    type.Inject<&BuildingsHacks::_zonesUseCases>();
    type.Inject<&BuildingsHacks::_dataReader>();
    type.Field<&BuildingsHacks::zoneTemplateId>("zoneTemplateId");
    type.Field<&BuildingsHacks::cellIndex>("cellIndex");
    type.Operation<&BuildingsHacks::AddZone>("AddZone");
}

void BuildingsHacks::AddZone() {
    _zonesUseCases->AddZoneToCell(cellIndex, zoneTemplateId);
}

// Reads the sheet anew on each call and takes the first value of each line as its key, so a line
// needs at least one value.
std::vector<std::string> BuildingsHacks::GetZonesIds() const {
    std::vector<std::string> ids;
    if (_zonesUseCases)
        for (const Core::CsvLine& line : _dataReader->Iterate("ds_kelm_zones"))
            ids.push_back(line.Values().front());
    return ids;
}

void BuildersHacks::Describe(Type<BuildersHacks>& type) {
    type.Operation<&BuildersHacks::AddBuilder>("AddBuilder");
    type.Inject<&BuildersHacks::_buildersSystem>();
}

void BuildersHacks::AddBuilder() {
    _buildersSystem->AddAdditionalBuilder();
}

} // namespace Velkaro::Kelm
