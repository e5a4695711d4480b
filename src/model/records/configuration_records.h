#pragma once

#include "engine/fwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velkaro::Core {

/// The game-wide switches and limits of the game data.
struct ConfigurationStaticModel {
    static void Describe(Type<ConfigurationStaticModel>& type);

    bool evolution_reset = false;
    bool video_ads_enabled = false;
    int max_daily_video_ads = 0;
    std::vector<std::string> video_ad_providers_order;
    float required_version = 0;
    int max_history_messages = 0;
    std::string clan_creation_resource;
    int clan_creation_resource_amount = 0;
    int clan_creation_min_level = 0;
    int clan_join_min_hours = 0;
    int clan_expel_min_hours = 0;
    int clan_max_members = 0;
    std::vector<std::string> gift_resources;
    std::vector<std::string> gift_values;
};

/// An asset bundle that can be downloaded.
struct BundleModel {
    static void Describe(Type<BundleModel>& type);

    std::string name;
    /// The folder's address.
    std::string url;
    std::string hash;
    std::string crc;
    std::string gameVersion;
    int size = 0;
    int priority = 0;

    std::string URL() const { return url + "/" + name; }
    /// The 128-bit version hash as 32 lowercase digits, safe in a file name; all zeros when `hash` is none.
    std::string HASH() const;
    /// 0 when `crc` is no number.
    std::uint32_t CRC() const;
};

} // namespace Velkaro::Core
