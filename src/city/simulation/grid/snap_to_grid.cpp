/*
 * Tells a map editor which grid an object snaps to.
 */
#include "city/simulation/grid/snap_to_grid.h"

#include "engine/navigation/hex_grid.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"

namespace Velkaro::Kelm {

void SnapToGrid::Describe(Type<SnapToGrid>& type) {
    type.Field<&SnapToGrid::_grid>("grid");
    type.Field<&SnapToGrid::_reparentInCell>("reparentInCell");
}

// Without a set grid it searches at each call and stores nothing.
Ref<HexGrid> SnapToGrid::Grid() const {
    return _grid ? _grid.Get() : Scenes::FindComponent<HexGrid>();
}

} // namespace Velkaro::Kelm
