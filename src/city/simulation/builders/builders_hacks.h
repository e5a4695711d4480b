#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "kernel/fwd.h"

namespace Velkaro::Kelm {

/// Lets a developer's button place a zone, under the player's rules.
class BuildingsHacks : public Component {
public:
    static void Describe(Type<BuildingsHacks>& type);

    void AddZone();
    /// The keys of the sheet "ds_kelm_zones", to choose `zoneTemplateId` from; none before the injection.
    std::vector<std::string> GetZonesIds() const;

    std::string zoneTemplateId;
    Vec2Int cellIndex{0};

private:
    Injected<KelmZonesUseCases> _zonesUseCases;
    Injected<Core::DataReader> _dataReader;
};

class BuildersSystem;

/// Lets a developer's button add a builder.
class BuildersHacks : public Component {
public:
    static void Describe(Type<BuildersHacks>& type);

    void AddBuilder();

private:
    Injected<BuildersSystem> _buildersSystem;
};

} // namespace Velkaro::Kelm
