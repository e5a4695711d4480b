/*
 * Finds what keeps a zone from its next level or tier and leads there. The checks form one chain,
 * so only the first that applies is acted on, and a zone that none of them fits gets no reaction.
 * Jumps to a feature cell or to the town hall wait for the topmost menu to hide, while the
 * innovation jump and the warning are called at once.
 */
#include "city/progression/navigation/zone_navigation_use_cases.h"

#include "city/progression/innovations/innovations_system.h"
#include "city/progression/innovations/innovations_use_cases.h"
#include "city/progression/navigation/navigation_use_cases.h"
#include "city/screens/kit/ui_system.h"
#include "city/simulation/features/feature_utils.h"
#include "city/simulation/features/features_use_cases.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {
namespace {

/// The first required feature that is short, and of which the map has one to spare.
std::optional<std::string> FeatureToGoFor(FeaturesUseCases& features, const KelmZoneModel& zone) {
    // With 2 required, 1 accessible and a cell on the map, a feature is picked; without such a
    // cell the search goes on to the next name.
    for (const auto& [name, required] : zone.RequiredFeaturesByNextTier())
        if (features.GetFeaturesAccesAmount(name) < required &&
            !features.GetCellsWithFeature(FeatureUtils::ToFeatureType(name)).empty())
            return name;
    return std::nullopt;
}

void AfterTopMenuHides(UISystem& ui, const Action<>& next) {
    // An inactive sequence is not waited for: the next step then runs right here, before this
    // function returns.
    if (const Sequence hide = ui.HideTopMostMenu(); hide.IsActive())
        hide.OnComplete(next);
    else
        next();
}

} // namespace

void ZoneNavigationUseCases::Describe(Type<ZoneNavigationUseCases>& type) {
    type.Inject<&ZoneNavigationUseCases::_zonesUseCases>();
    type.Inject<&ZoneNavigationUseCases::_innovationsUseCases>();
    type.Inject<&ZoneNavigationUseCases::_navigationUseCases>();
    type.Inject<&ZoneNavigationUseCases::_featuresUseCases>();
    type.Inject<&ZoneNavigationUseCases::_uiSystem>();
}

void ZoneNavigationUseCases::NavigateToRestriction(IKelmZoneController& zone) {
    const KelmZoneModel& model = zone.KelmModel();
    // A zone at level 4 is looked up with level 5.
    if (const auto innovation =
            _innovationsUseCases->GetInnovationLockingLevelUp(model.TemplateId(), model.Level() + 1)) {
        _navigationUseCases->GoToInnovation(innovation->Id());
    } else if (_zonesUseCases->IsTierUpLockedByFeatures(model)) {
        // The feature is chosen before any menu is asked to hide, so if there is none, this branch
        // only warns.
        if (const auto feature = FeatureToGoFor(*_featuresUseCases, model))
            AfterTopMenuHides(*_uiSystem,
                              {this, [this, feature] { _navigationUseCases->GoToGridCellWithFeature(*feature); }});
        else
            _navigationUseCases->ShowKeepPlayingWarning();
    } else if (_zonesUseCases->IsTierUpLockedByPopulation(model)) {
        _navigationUseCases->ShowKeepPlayingWarning();
    } else if (_zonesUseCases->IsTierUpLockedByTownhall(model)) {
        AfterTopMenuHides(*_uiSystem,
                          {this, [this] { _navigationUseCases->GoToZone(_zonesUseCases->TownHallController()); }});
    }
}

} // namespace Velkaro::Kelm
