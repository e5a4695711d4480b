#pragma once

#include "engine/assets/asset.h"

#include <string_view>

namespace Velkaro::Core {

class AnalyticsSettings : public Asset {
public:
    static void Describe(Type<AnalyticsSettings>& type);

    /// Development builds report nothing, unless the asset says so.
    bool AreAnalyticsEnabled() const;

private:
    bool _analyticsInDevelopmentEnabled = false;
};

class AppsFlyerSettings : public Asset {
public:
    static void Describe(Type<AppsFlyerSettings>& type);

    std::string AndroidId;
    std::string AppKey;
    std::string AppleId;
};

namespace AnalyticsConsentRegionCheck {

/// Both codes are upper case.
bool CountryRequireConsent(std::string_view countryCode, std::string_view continentCode);

} // namespace AnalyticsConsentRegionCheck

} // namespace Velkaro::Core
