/*
 * Adds the tap and camera types of the city map to the reflection registry in a single call.
 */
#include "city/types.h"

#include "city/simulation/selection/camera_drag_controller.h"
#include "city/simulation/selection/camera_movement.h"
#include "city/simulation/selection/select_system.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterSelectionTypes(TypeRegistry& types) {
    types.Add<SelectSystem, CameraDragController, CameraMovement>();
}

} // namespace Velkaro::Kelm
