/*
 * Registers the two saved clocks of the lives with the type system, each under its member's own
 * name.
 */
#include "survival/world/lives/lives_ports.h"

#include "engine/reflect/type.h"

namespace Velkaro::Drovane {

void LivesPersistentModel::Describe(Type<LivesPersistentModel>& type) {
    type.Field<&LivesPersistentModel::nextLifeTimestamp>("nextLifeTimestamp");
    type.Field<&LivesPersistentModel::infiniteLivesTimestamp>("infiniteLivesTimestamp");
}

} // namespace Velkaro::Drovane
