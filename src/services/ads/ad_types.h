#pragma once

#include "engine/core/delegate.h"
#include "engine/core/enum.h"

namespace Velkaro::Core {

VELKARO_ENUM(EAdType, Rewarded, Interstitial, Banner);
VELKARO_ENUM(EBannerPosition, TOP, BOTTOM);
/// The ad networks that the server's order of providers may name. The last stands for a name that is none of them.
VELKARO_ENUM(EProvider, None = -1, HostAds, CharBoost, Flurry, AdColony, SuperSonic, IronSource, AppLovinMax,
             MaxServiceId);

/// Hears whether an ad was loaded, or shown.
using AdCallback = Action<bool>;

} // namespace Velkaro::Core
