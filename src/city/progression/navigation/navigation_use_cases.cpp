/*
 * Leads the player to a menu or a map position and keeps _isNavigating set on the way. Menu
 * shortcuts go through NavigateWhile, which clears the flag when the menu's show sequence
 * completes. Map shortcuts collect cells and run VisitClosest as a routine, which clears it after
 * the camera move. Zone searches hand their result to GoToZone, where null means that nothing was
 * found.
 */
#include "city/progression/navigation/navigation_use_cases.h"

#include "city/progression/innovations/innovations_system.h"
#include "city/progression/innovations/innovations_use_cases.h"
#include "city/screens/build/build_menu.h"
#include "city/screens/innovations/innovations_menu.h"
#include "city/screens/kit/ui_system.h"
#include "city/simulation/features/feature_controller.h"
#include "city/simulation/features/feature_utils.h"
#include "city/simulation/features/features_use_cases.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/cell_view.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/pose.h"
#include "modules/camera/camera_bounds.h"
#include "modules/camera/camera_service.h"

namespace Velkaro::Kelm {
namespace {

constexpr float CameraMoveSeconds = 0.5f;
/// A zone that makes this much or more is never the smallest producer.
constexpr double ProductionBound = 999;

/// The first of those with the highest `rankOf` below the target; null when there is none.
template <class RankOf>
KelmZoneController* ClosestBelow(const IKelmZonesSystem& zones, const std::string& zoneType, int target,
                                 RankOf rankOf) {
    // For a target of 3 and ranks 1, 2, 2, 3 this gives the first zone of rank 2: the 3 is not
    // below the target, and an equal rank does not replace an earlier one.
    KelmZoneController* closest = nullptr;
    for (KelmZoneController* zone : zones.FindAll<KelmZoneController>(zoneType))
        if (const int rank = rankOf(zone->Model()); rank < target && (!closest || rank > rankOf(closest->Model())))
            closest = zone;
    return closest;
}

} // namespace

void NavigationUseCases::Describe(Type<NavigationUseCases>& type) {
    type.Inject<&NavigationUseCases::_zonesSystem>();
    type.Inject<&NavigationUseCases::_featuresUseCases>();
    type.Inject<&NavigationUseCases::_innovationsUseCases>();
    type.Inject<&NavigationUseCases::_uiSystem>();
    type.Inject<&NavigationUseCases::_cameraService>();
}

std::vector<CellController*> NavigationUseCases::FreeCellsWith(const std::string& featureName) const {
    return _featuresUseCases->GetCellsWithFeature(FeatureUtils::ToFeatureType(featureName));
}

// Searches may pass null. No menu is shown then, so no completion would clear the flag and it is
// cleared here.
void NavigationUseCases::GoToZone(IKelmZoneController* zone) {
    if (zone)
        NavigateWhile(_uiSystem->ShowZoneMenu(*zone));
    else
        _isNavigating = false;
}

void NavigationUseCases::GoToBuildZone(const std::string& zoneType) {
    // The locking innovation is looked up only after the lock is confirmed, because the result is
    // dereferenced at once.
    if (const InnovationsUseCases& innovations = *_innovationsUseCases;
        innovations.IsZoneBuildLockedByInnovation(zoneType))
        return GoToInnovation(innovations.GetInnovationLockingBuild(zoneType)->Id());

    BuildMenu* menu = &*_uiSystem->buildMenu;
    const Sequence show = _uiSystem->ShowMenu(*menu);
    NavigateWhile(show);
    // The tab is chosen once the menu has been shown. The callback holds its own copy of
    // `zoneType`, as the caller's string may be gone by then.
    show.OnComplete({menu, [menu, zoneType] { menu->SetOnTabForZone(zoneType); }});
}

void NavigationUseCases::GoToInnovation(const std::string& innovationId) {
    InnovationsMenu* menu = &*_uiSystem->innovationsMenu;
    const Sequence show = _uiSystem->ShowMenu(*menu);
    show.OnComplete({menu, [menu, innovationId] { menu->ScrollTo(innovationId); }});
    NavigateWhile(show);
}

void NavigationUseCases::GoToGridCellWithFeature(const std::string& featureName) {
    StartRoutine(*this, VisitClosest(FreeCellsWith(featureName)));
}

// Cells of all the features go into one list, so the closest is found across features and not for
// each one.
void NavigationUseCases::GoToGridCellWithAttribute(const std::string& attributeId) {
    std::vector<CellController*> cells;
    for (const std::string& feature : _featuresUseCases->GetFeaturesWithBonusAttribute(attributeId))
        std::ranges::copy(FreeCellsWith(feature), std::back_inserter(cells));
    StartRoutine(*this, VisitClosest(std::move(cells)));
}

RoutineHandle NavigationUseCases::GoToClosestCell(const std::vector<CellController*>& cells) {
    // Finding a minimum needs at least one cell, so an empty list returns an empty handle.
    if (cells.empty())
        return {};
    Prototype::CameraService& camera = *_cameraService;
    const Vec3 position = PositionOf(camera.GetCamera().GetTransform());
    // Compares the camera's present position with the corrected camera position for each cell, not
    // with the cell itself. On a tie the earlier cell wins.
    const CellController* closest = std::ranges::min(cells, {}, [&](const CellController* cell) {
        return glm::distance(position,
                             camera.WorldCamera().GetCorrectedCameraPosition(PositionOf(cell->View()->GetTransform())));
    });
    // The camera centres on the cell's feature, so each cell passed in needs one.
    return camera.CenterOn(PositionOf(closest->Feature()->GetTransform()), CameraMoveSeconds);
}

void NavigationUseCases::GoToZoneWithSmallestProduction(const std::string& resourceName) {
    const eResource resource = ResourcesUtils::ToResource(resourceName);
    if (resource == eResource::NONE)
        return GoToZone(nullptr);

    const std::string attributeId = ResourcesUtils::ToAttributeGenerationID(resource);
    KelmZoneController* smallest = nullptr;
    double bound = ProductionBound;
    // Productions of 0, 12, 5 and 5 lower the bound from 999 to 12 and then 5, which selects the
    // third zone. Zones that produce nothing are skipped, and a tie keeps the earlier zone.
    for (KelmZoneController* zone : _zonesSystem->KelmZones()) {
        const double production = zone->Attributes().GetAttribute(attributeId)->Value();
        if (production > 0 && production < bound) {
            bound = production;
            smallest = zone;
        }
    }
    if (smallest)
        GoToZone(smallest);
    else
        GoToGridCellWithAttribute(attributeId);
}

// The model's tiers count from 0 and the target from 1, hence the added 1. For a target of 3, a
// Tier() of 1 ranks as 2 and qualifies, while a Tier() of 2 ranks as 3 and does not. Levels are
// compared without such a shift.
void NavigationUseCases::GoToZoneWithClosestTier(const std::string& zoneType, int tier) {
    GoToZone(ClosestBelow(*_zonesSystem, zoneType, tier, [](const ZoneModel& zone) { return zone.Tier() + 1; }));
}

void NavigationUseCases::GoToZoneWithClosestLevel(const std::string& zoneType, int level) {
    GoToZone(ClosestBelow(*_zonesSystem, zoneType, level, [](const ZoneModel& zone) { return zone.Level(); }));
}

void NavigationUseCases::ShowKeepPlayingWarning() {
    _uiSystem->ShowGenericMenu(Localization::Get("UI_KEEP_PLAYING_WARNING", "UI"), "Warning!");
}

// The flag is set before the callback is attached, so a callback that ran at once would still
// leave it cleared.
void NavigationUseCases::NavigateWhile(const Tween& show) {
    _isNavigating = true;
    show.OnComplete({this, [this] { _isNavigating = false; }});
}

// The cells are taken by value because the routine outlives the call that starts it, and a
// reference could dangle across the wait.
Routine NavigationUseCases::VisitClosest(std::vector<CellController*> cells) {
    _isNavigating = true;
    if (cells.empty()) {
        ShowKeepPlayingWarning();
    } else {
        const RoutineHandle move = GoToClosestCell(cells);
        // Waiting here keeps the flag set until the camera has arrived; without it the shortcut
        // would count as finished while the camera still moves.
        co_await move;
    }
    _isNavigating = false;
}

} // namespace Velkaro::Kelm
