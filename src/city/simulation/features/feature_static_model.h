#pragma once

#include "engine/core/ordered_map.h"

#include <string>

namespace Velkaro::Kelm {

/// A row of the table "features": what a feature adds to the zone that stands on it.
struct FeatureStaticModel {
    static void Describe(Type<FeatureStaticModel>& type);

    /// `bonuses` with their `values`. One without a value is worth 0, and of two with one id the first holds.
    const OrderedMap<std::string, float>& BonusesDictionary() const { return _bonusesDictionary; }

    /// The name of an `eFeatureType`, in any letter case.
    std::string id;
    std::string group;
    /// Attribute ids.
    std::vector<std::string> bonuses;
    std::vector<float> values;
    std::string localization;

private:
    void OnDeserialized();

    OrderedMap<std::string, float> _bonusesDictionary;
};

} // namespace Velkaro::Kelm
