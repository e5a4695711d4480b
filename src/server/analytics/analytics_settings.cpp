/*
 * Registers the fields of the analytics assets by name, and makes two decisions: whether analytics
 * run in this build, and whether a player's region asks for consent.
 */
#include "server/analytics/analytics_settings.h"

#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Core {

void AnalyticsSettings::Describe(Type<AnalyticsSettings>& type) {
    type.Field<&AnalyticsSettings::_analyticsInDevelopmentEnabled>("analyticsInDevelopmentEnabled");
}

bool AnalyticsSettings::AreAnalyticsEnabled() const {
    // Outside development the flag is not even read, so the asset cannot switch analytics off
    // there.
    return !Runtime::Current().IsDevelopment() || _analyticsInDevelopmentEnabled;
}

void AppsFlyerSettings::Describe(Type<AppsFlyerSettings>& type) {
    type.Field<&AppsFlyerSettings::AndroidId>("AndroidId");
    type.Field<&AppsFlyerSettings::AppKey>("AppKey");
    type.Field<&AppsFlyerSettings::AppleId>("AppleId");
}

bool AnalyticsConsentRegionCheck::CountryRequireConsent(std::string_view countryCode, std::string_view continentCode) {
    static constexpr std::string_view countries[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI",
                                                     "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU",
                                                     "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"};
    // Both codes have to match exactly: "FR" with "EU" gives true, while "CH" with "EU" or "fr"
    // with "EU" gives false. An unknown region such as "N/A" gives false as well.
    return continentCode == "EU" && std::ranges::count(countries, countryCode) > 0;
}

} // namespace Velkaro::Core
