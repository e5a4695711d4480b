/*
 * Registers the game-wide settings and the asset bundle records under their data names, and turns
 * a bundle's hash and checksum from text into forms that are fit for use. Both are stored just as
 * they came and converted on each call, so bad text does not fail the loading of the record but
 * shows up as a zero value from HASH() or CRC().
 */
#include "model/records/configuration_records.h"

#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace Velkaro::Core {

void ConfigurationStaticModel::Describe(Type<ConfigurationStaticModel>& type) {
    type.Field<&ConfigurationStaticModel::evolution_reset>("evolution_reset");
    type.Field<&ConfigurationStaticModel::video_ads_enabled>("video_ads_enabled");
    type.Field<&ConfigurationStaticModel::max_daily_video_ads>("max_daily_video_ads");
    type.Field<&ConfigurationStaticModel::video_ad_providers_order>("video_ad_providers_order");
    type.Field<&ConfigurationStaticModel::required_version>("required_version");
    type.Field<&ConfigurationStaticModel::max_history_messages>("max_history_messages");
    type.Field<&ConfigurationStaticModel::clan_creation_resource>("clan_creation_resource");
    type.Field<&ConfigurationStaticModel::clan_creation_resource_amount>("clan_creation_resource_amount");
    type.Field<&ConfigurationStaticModel::clan_creation_min_level>("clan_creation_min_level");
    type.Field<&ConfigurationStaticModel::clan_join_min_hours>("clan_join_min_hours");
    type.Field<&ConfigurationStaticModel::clan_expel_min_hours>("clan_expel_min_hours");
    type.Field<&ConfigurationStaticModel::clan_max_members>("clan_max_members");
    type.Field<&ConfigurationStaticModel::gift_resources>("gift_resources");
    type.Field<&ConfigurationStaticModel::gift_values>("gift_values");
}

void BundleModel::Describe(Type<BundleModel>& type) {
    type.Field<&BundleModel::name>("name");
    type.Field<&BundleModel::url>("url");
    type.Field<&BundleModel::hash>("hash");
    type.Field<&BundleModel::crc>("crc");
    type.Field<&BundleModel::gameVersion>("gameVersion");
    type.Field<&BundleModel::size>("size");
    type.Field<&BundleModel::priority>("priority");
}

// Text that is too long or holds anything but hex digits is swapped for an empty string, which the
// padding then turns into 32 zeros. An empty hash passes the check and ends the same way. A short
// one is filled on the left: "AB12" becomes 28 zeros followed by "ab12".
std::string BundleModel::HASH() const {
    constexpr int Digits = 32;
    const bool isHash = hash.size() <= Digits && hash.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    return Strings::PadLeft(isHash ? Strings::ToLower(hash) : "", Digits, '0');
}

// The text "0" and unreadable text both give 0, so the result alone does not tell them apart.
std::uint32_t BundleModel::CRC() const {
    return TryParseUInt32(crc).value_or(0);
}

} // namespace Velkaro::Core
