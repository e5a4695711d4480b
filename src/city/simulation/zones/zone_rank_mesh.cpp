/*
 * Picks a mesh by template id and rank and hands it to the renderer on the same object, on
 * creation for a visual inside a zone or through ShowZone for others.
 */
#include "city/simulation/zones/zone_rank_mesh.h"

#include "city/simulation/zones/zone_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/strings.h"

namespace Velkaro::Kelm {

void ZoneRankMesh::Describe(Type<ZoneRankMesh>& type) {
    type.Field<&ZoneRankMesh::_rank>("rank");
}

// Rank 3 of "Farm" tries "models/zones/farm_3", then farm_2, then farm_1. A rank below 1 gives
// null without a load.
std::shared_ptr<Mesh> ZoneRankMesh::Find(std::string_view templateId, int rank) {
    for (; rank >= 1; --rank)
        if (auto mesh = Assets::TryLoad<Mesh>(fmt::format("models/zones/{}_{}", Strings::ToLower(templateId), rank)))
            return mesh;
    return nullptr;
}

void ZoneRankMesh::ShowZone(std::string_view templateId) {
    std::shared_ptr<Mesh> mesh = Find(templateId, _rank);
    if (!mesh)
        Log::Warning("#Zones# No model found for zone {}", templateId);
    else if (MeshRenderer* renderer = GetComponent<MeshRenderer>())
        renderer->SetMesh(std::move(mesh));
}

// TemplateId() also answers for a zone that has no model yet, where Model() would throw.
void ZoneRankMesh::OnCreate() {
    if (const ZoneController* zone = Owner().GetComponentInParent<ZoneController>())
        ShowZone(zone->TemplateId());
}

} // namespace Velkaro::Kelm
