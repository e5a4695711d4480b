/*
 * Gives developers a component that prints the current tier and buys the innovation whose id is in
 * its field. The purchase goes through InnovationsUseCases, so it obeys the normal conditions and
 * spends the price.
 */
#include "city/progression/innovations/innovations_hacks.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/simulation/game/game_static_model.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void InnovationsHacks::Describe(Type<InnovationsHacks>& type) {
    type.Inject<&InnovationsHacks::_gameStaticModel>();
    type.Inject<&InnovationsHacks::_innovationsSystem>();
    type.Inject<&InnovationsHacks::_innovationsUseCases>();
    type.Field<&InnovationsHacks::innovation>("innovation");
    type.Operation<&InnovationsHacks::PrintCurrentTier>("PrintCurrentTier");
    type.Operation<&InnovationsHacks::UnlockInnovation>("UnlockInnovation");
}

void InnovationsHacks::PrintCurrentTier() {
    Log::Error("#INNOVATIONS# Current tier {}", _innovationsSystem->GetCurrentTier());
}

void InnovationsHacks::UnlockInnovation() {
    InnovationsUseCases& useCases = *_innovationsUseCases;
    // The use case would refuse silently by itself; asking first keeps the message below from
    // reporting an unlock that did not happen. An unknown id ends here too.
    if (!useCases.CanUnlockInnovation(innovation))
        return;
    useCases.UnlockInnovation(innovation);
    Log::Error("#INNOVATIONS# Innovation unlocked {}", innovation);
}

std::vector<std::string> InnovationsHacks::GetInnovations() const {
    std::vector<std::string> ids;
    if (_gameStaticModel)
        for (const auto& definition : Core::RecordsOf(_gameStaticModel->innovations))
            ids.push_back(definition->id);
    return ids;
}

} // namespace Velkaro::Kelm
