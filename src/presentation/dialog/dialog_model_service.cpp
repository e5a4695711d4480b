/*
 * Keeps the latest pose set for each character id; ids are case-sensitive, and setting one again
 * replaces its whole pose.
 */
#include "presentation/dialog/dialog_model_service.h"

#include "engine/core/ordered_map.h"
#include "engine/text/strings.h"

namespace Velkaro::Core {

void DialogModelService::SetCharacter(const std::string& name, DialogCharacterModel model) {
    _characterStatus[name] = std::move(model);
    _lastCharacter = Strings::ToUpper(name);
}

const DialogCharacterModel* DialogModelService::GetCharacter(const std::string& id) const {
    return FindValue(_characterStatus, id);
}

// An id that was never set gives the default pose, here Left; GetFlipped and GetExpression
// likewise give false and "TALK".
eCharacterAlignment DialogModelService::GetCharacterAlignment(const std::string& name) const {
    return ValueOr(_characterStatus, name).position;
}

bool DialogModelService::GetFlipped(const std::string& name) const {
    return ValueOr(_characterStatus, name).flipped;
}

std::string DialogModelService::GetExpression(const std::string& name) const {
    return ValueOr(_characterStatus, name).expression;
}

} // namespace Velkaro::Core
