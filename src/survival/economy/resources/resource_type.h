#pragma once

#include "engine/core/enum.h"

#include <string>
#include <string_view>

namespace Velkaro::Drovane {

/// The survival resources; the names are the ids in the resources system, compared exactly.
VELKARO_ENUM(eResource, none = 0, xp = 1, chronometer = 2, compass = 3, infinite_ammo = 4, military_medal = 5,
             sand_clock = 6, energy_drink = 7, wood = 8, scraps = 9, electronics = 10, lives = 11, money = 12,
             random_weapon = 13, food = 14);

namespace ResourcesUtils {

inline constexpr std::string_view ATTRIBUTE_GENERATION_FORMAT = "{0}_GENERATION";
inline constexpr std::string_view DELTA_FORMAT = "{0}_GENERATION_DESC";
inline constexpr std::string_view ICON_FORMAT = "UI_{0}_ICON";
inline constexpr std::string_view ICON_SHEET = "UI";

/// `none` for a text that is no resource's name; case counts.
eResource ToResource(std::string_view id);
/// Of the text before the first "_": "scraps_GENERATION" is `scraps`.
eResource ToResourceFromAttributeId(std::string_view attributeId);
std::string ToAttributeGenerationID(eResource resource);
/// The localised change with its icon, from the sheet "ATTRIBUTES".
std::string ToDeltaStringWithIcon(eResource resource);
/// The localised icon, from the sheet "UI".
std::string ToIconString(eResource resource);
/// The counts of the consumables, from `chronometer` to `energy_drink`.
bool IsConsumable(eResource resource);

} // namespace ResourcesUtils

} // namespace Velkaro::Drovane
