#include "server/catalogue/building_calls.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void CallBuildingsBase::Describe(Type<CallBuildingsBase>& type) {
    type.Base<CallBase>();
    type.Field<&CallBuildingsBase::buildingId>("buildingId");
    type.Field<&CallBuildingsBase::message>("message");
}

void CallCollect::Describe(Type<CallCollect>& type) {
    type.Base<CallBuildingsBase>();
    type.Field<&CallCollect::productionValue>("productionValue");
}

} // namespace Velkaro::Core
