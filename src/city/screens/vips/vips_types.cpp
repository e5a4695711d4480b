/*
 * Registers the visitor widget and the VIP menu with the given type registry.
 */
#include "city/types.h"

#include "city/screens/vips/vip_menu.h"
#include "city/screens/vips/vip_widget.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterVipsScreenTypes(TypeRegistry& types) {
    types.Add<VipWidget, VipMenu>();
}

} // namespace Velkaro::Kelm
