/*
 * Shows the ghost of a zone that is being placed and lets a finger drag it. The Show methods work
 * out which visual to load, and ShowVisual replaces the previous one through a new template
 * loader, which from then on is the way to the visual. Paint marks the spot as valid or not. A
 * press takes the camera over, drags send cells to the placeholder system, and ReleaseCamera gives
 * the camera back.
 */
#include "city/simulation/placement/placeholder_controller.h"

#include "city/simulation/grid/grid_system.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/selection/select_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/zone_rank_mesh.h"
#include "city/simulation/zones/zone_view.h"
#include "city/simulation/zones/zones_settings.h"
#include "engine/input/event_system.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/strings.h"
#include "modules/camera/camera_bounds.h"
#include "modules/camera/camera_service.h"

namespace Velkaro::Kelm {

namespace {

bool TakesTouches(const SelectSystem& select) {
    return !EventSystem::Current().IsPointerOverInterface() && !select.IsFilterEnabled();
}

/// While the finger drags the ghost, it scrolls the map only from the screen's edges.
void SetDraggingGhost(Prototype::CameraService* camera, bool dragging) {
    // The camera service is injected as optional, so the ghost also works without one.
    if (camera && camera->worldCamera) {
        camera->worldCamera->EnableMovement = !dragging;
        camera->worldCamera->EnableEdgeScroll = dragging;
    }
}

} // namespace

void PlaceholderController::Describe(Type<PlaceholderController>& type) {
    type.Inject<&PlaceholderController::_templateLoaderFactory>();
    type.Inject<&PlaceholderController::_zonesSystem>();
    type.Inject<&PlaceholderController::_placeholderSystem>();
    type.Inject<&PlaceholderController::_gridSystem>();
    type.Inject<&PlaceholderController::_selectSystem>();
    type.InjectOptional<&PlaceholderController::_cameraService>();
    type.Field<&PlaceholderController::_viewContent>("viewContent");
    type.Field<&PlaceholderController::_validBase>("validBase");
    type.Field<&PlaceholderController::_invalidBase>("invalidBase");
    type.Field<&PlaceholderController::_selectedMaterial>("selectedMaterial");
    type.Field<&PlaceholderController::_invalidMaterial>("invalidMaterial");
}

// Neither base shows until Paint picks one.
void PlaceholderController::OnEnable() {
    _validBase->SetActive(false);
    _invalidBase->SetActive(false);
}

void PlaceholderController::ShowZoneWithTemplateId(const std::string& zoneTemplateId) {
    // The template may hold its view on an inactive object, so the search includes those. With no
    // instance to copy, the ghost takes the visual "01".
    const Ref<SceneObject> original = ZonesSettings::Require().GetZone(zoneTemplateId);
    const auto& visuals =
        Ref(original->GetComponentInChildren<ZoneView>(Search::IncludeInactive))->TemplateFolderData();
    ShowVisual(visuals.folderPath, visuals.templatesPrefix, "01", zoneTemplateId);
}

void PlaceholderController::ShowZoneWithUniqueId(const std::string& zoneUniqueId) {
    const ZoneController& zone = *Ref(_zonesSystem->Find(zoneUniqueId));
    const ZoneView& view = zone.View();
    // Copies the look that the zone has now: an instance whose name ends in "_03" gives the suffix
    // "03". That suffix is a view into a temporary, which lives only until ShowVisual returns.
    if (view.HasInstantiatedInstance())
        ShowVisual(view.CurrentPath(), view.CurrentPrefix(), Strings::Split(view.InstanceInScene()->Name(), '_').back(),
                   zone.TemplateId());
    else
        ShowZoneWithTemplateId(zone.TemplateId());
}

void PlaceholderController::ShowVisual(std::string folderPath, std::string prefix, std::string_view suffix,
                                       std::string_view templateId) {
    // Has to run while _templateLoader is still the old one, since the old visual is found through
    // it.
    HideFakeZone();
    _templateLoader = _templateLoaderFactory->Create(std::move(folderPath), std::move(prefix), _viewContent);
    // The load may yield nothing, and then there are no rank meshes to set.
    if (const Ref<SceneObject> visual = _templateLoader->Load(suffix))
        for (ZoneRankMesh* mesh : visual->GetComponentsInChildren<ZoneRankMesh>())
            mesh->ShowZone(templateId);
    ShowAsValid();
}

void PlaceholderController::HideFakeZone() {
    // At once, or the next loader would adopt it.
    DestroyImmediate(GetZoneView());
    // Dropped after the visual is destroyed, as GetZoneView asks the loader for it.
    _templateLoader.reset();
}

Ref<SceneObject> PlaceholderController::GetZoneView() const {
    return _templateLoader ? _templateLoader->InstanceInScene() : nullptr;
}

// Exactly one of the two bases is active afterwards. The material goes onto the renderers of the
// present visual, so a newly loaded one has to be painted again.
void PlaceholderController::Paint(bool valid) {
    _validBase->SetActive(valid);
    _invalidBase->SetActive(!valid);
    if (const Ref<SceneObject> visual = GetZoneView())
        for (MeshRenderer* renderer : visual->GetComponentsInChildren<MeshRenderer>())
            renderer->SetMaterial(valid ? _selectedMaterial : _invalidMaterial);
}

void PlaceholderController::OnPointerDown(PointerEvent&) {
    if (!TakesTouches(*_selectSystem))
        return;
    // Remembers that this press changed the camera, so that ReleaseCamera undoes nothing else.
    _holdsCamera = true;
    SetDraggingGhost(_cameraService.Get(), true);
}

void PlaceholderController::OnDrag(PointerEvent& event) {
    // Asked again at each move, so the ghost stops while the finger is over a menu.
    if (!TakesTouches(*_selectSystem))
        return;
    // A ray that misses the ground leaves the ghost on its last cell.
    if (const auto point = HitGround(Ref(Camera::Main())->ScreenPointToRay(event.position)))
        _placeholderSystem->MovePlaceholder(_gridSystem->FromWorldToCellIndex(*point));
}

void PlaceholderController::ReleaseCamera() {
    // Wherever the finger lifts, also over a menu: the map would stay frozen otherwise.
    if (std::exchange(_holdsCamera, false))
        SetDraggingGhost(_cameraService.Get(), false);
}

} // namespace Velkaro::Kelm
