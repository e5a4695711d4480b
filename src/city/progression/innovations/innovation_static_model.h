#pragma once

#include "engine/fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velkaro::Kelm {

/// The kinds of thing that an innovation keeps locked until it is bought.
namespace InnovationUnlock {

/// Building a zone template.
inline constexpr std::string_view ZONE_BUILD = "ZONE_BUILD";
/// A zone template's levels, from the entry's value on.
inline constexpr std::string_view ZONE_MAX_LEVEL = "ZONE_MAX_LEVEL";
/// A zone bonus.
inline constexpr std::string_view BONUS = "BONUS";
/// A zone template's use of the feature that the entry's value names in upper case.
inline constexpr std::string_view FEATURE = "FEATURE";

} // namespace InnovationUnlock

/// A row of the table "innovations".
struct InnovationStaticModel {
    static void Describe(Type<InnovationStaticModel>& type);

    /// One place of the three parallel arrays.
    struct Entry {
        std::string_view type;
        std::string_view id;
        std::string_view value;
    };

    /// As many as there are `unlocksTypes`; where another array is shorter, its text is empty.
    std::size_t EntryCount() const { return unlocksTypes.size(); }
    Entry EntryAt(std::size_t index) const;

    std::string id;
    int tier = 0;
    /// From the start.
    bool unlocked = false;
    std::string category;
    /// 0 or below marks the category's entry innovation, whose id is the category's.
    int categoryOrder = 0;
    double price = 0;
    /// Categories, each of which must have an unlocked innovation.
    std::vector<std::string> requirements;
    std::vector<std::string> unlocksTypes;
    std::vector<std::string> unlocksIds;
    std::vector<std::string> unlocksValues;
    std::string icon;
};

/// A row of the table "innovationsTiers".
struct InnovationTierStaticModel {
    static void Describe(Type<InnovationTierStaticModel>& type);

    std::string id;
    int tier = 0;
    /// How many innovations must be unlocked in all.
    int requirement = 0;
};

} // namespace Velkaro::Kelm
