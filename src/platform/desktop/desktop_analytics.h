#pragma once

#include "engine/fwd.h"

namespace Velkaro::Platform {

/// Binds the analytics, attribution, crash-report and sign-in services to journals in the data folder.
void BindDesktopAnalytics(Container& container);

} // namespace Velkaro::Platform
