/*
 * Declares the one dependency through which a script's lock and unlock calls reach `SelectSystem`.
 */
#include "city/simulation/selection/txt_commands_select_service.h"

#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void TxtCommandsSelectService::Describe(Type<TxtCommandsSelectService>& type) {
    type.Inject<&TxtCommandsSelectService::_selectSystem>();
}

} // namespace Velkaro::Kelm
