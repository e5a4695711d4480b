#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace Velkaro::Kelm {

/// Gives the renderer beside it the model of the zone that it is part of, so that all zones can share their visuals.
class ZoneRankMesh : public Component {
public:
    static void Describe(Type<ZoneRankMesh>& type);

    /// "models/zones/<id in lower case>_<rank>", or else that of the nearest lower rank; null when there is none.
    /// Ranks are tiers counted from 1.
    static std::shared_ptr<Mesh> Find(std::string_view templateId, int rank);

    /// For a visual outside any zone.
    void ShowZone(std::string_view templateId);

private:
    void OnCreate() override;

    int _rank = 1;
};

} // namespace Velkaro::Kelm
