#pragma once

#include "engine/scene/component.h"

namespace Velkaro::Core {

/// Marks where an editor's save menu hangs. It does nothing in the app.
class SaveMenuItems : public Component {};

} // namespace Velkaro::Core
