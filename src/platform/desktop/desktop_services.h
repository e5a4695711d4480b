#pragma once

#include "engine/fwd.h"

namespace Velkaro::Platform {

/// Binds the simulated ads, store, consent, notifications, push, help desk, review, achievements and haptics.
void BindDesktopServices(Container& container);

} // namespace Velkaro::Platform
