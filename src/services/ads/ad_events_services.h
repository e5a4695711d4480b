#pragma once

#include "engine/fwd.h"

namespace Velkaro::Core {

/// Binds the three events services of "ad_events.h", which turn what happens to an ad into analytics, revenue reports
/// and the count of watched videos.
void BindAdEventsServices(Container& container);

} // namespace Velkaro::Core
