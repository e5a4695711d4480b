#pragma once

#include "engine/core/enum.h"
#include "engine/text/date_time.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

VELKARO_ENUM(GachaType, NONE, RESOURCES, ITEMS, CHARACTERS, SKINS);

/// One prize that the server drew for a chest, a spin, a purchase or a message.
struct GachaPrizesModel {
    static void Describe(Type<GachaPrizesModel>& type);

    std::string type;
    /// The prize's own data, whose layout depends on the type.
    std::string json;
    int value = 0;
    bool highlight = false;
    std::vector<std::string> items_created;
    std::vector<std::string> characters_created;
    int extraValue = 0;
    int extraGems = 0;

    /// `NONE` when `type` names no member.
    GachaType GetType() const { return ParseEnum<GachaType>(type).value_or(GachaType::NONE); }
    void SetType(GachaType kind) { type = EnumName(kind); }
};

/// A paid draw from a prize table, on offer between two dates.
struct GachaSpinStaticModel {
    static void Describe(Type<GachaSpinStaticModel>& type);

    std::string id;
    bool active = false;
    bool show_timer = false;
    std::string store_location;
    bool store_highlighted = false;
    DateTime start_date;
    DateTime end_date;
    int free_every_minutes = 0;
    std::string gacha;
    /// With `amount`, the price.
    std::string resource;
    int amount = 0;
};

/// The template of a chest.
struct ChestStaticModel {
    static void Describe(Type<ChestStaticModel>& type);

    std::string id;
    /// The prize table that it opens into.
    std::string gacha;
    /// Seconds.
    int time_to_open = 0;
    std::string icon;
    std::string name;
};

/// One chest of the player.
struct ChestDynamicModel {
    static void Describe(Type<ChestDynamicModel>& type);

    std::string id;
    std::string templateId;
    std::string arena;
    bool isOpening = false;
    DateTime startOpenTime;
    DateTime finishOpenTime;
};

} // namespace Velkaro::Core
