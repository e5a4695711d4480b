#include "server/catalogue/item_calls.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void CallWithMessage::Describe(Type<CallWithMessage>& type) {
    type.Base<CallBase>();
    type.Field<&CallWithMessage::message>("message");
}

void InventoryCall::Describe(Type<InventoryCall>& type) {
    type.Base<CallWithMessage>();
    type.Field<&InventoryCall::inventoryId>("inventoryId");
}

void CallCharacterEvolve::Describe(Type<CallCharacterEvolve>& type) {
    type.Base<CallWithMessage>();
    type.Field<&CallCharacterEvolve::id>("id");
}

} // namespace Velkaro::Core
