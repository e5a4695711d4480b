/*
 * Drives the placement screen from the ghost that the placeholder system holds. PreShow looks up
 * the ghost's zone template, fills the name, description and bonus lines once, and ends with
 * Refresh, which rebuilds the restriction widgets for the ghost's current cell. While the ghost is
 * active, each tick asks the grid whether the zone may stand there and sets the OK button to
 * match. OK and cancel both end the operation first and hide the menu second.
 */
#include "city/screens/placement/placeholder_menu.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/screens/kit/localization_utils.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/placement/placement_widgets.h"
#include "city/screens/placement/zone_adjacency_bonus_model.h"
#include "city/simulation/attributes/zone_bonus_static_model.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/placement/placeholder_use_cases.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/restrictions/build_restrictions_service.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "modules/buttons/basic_button.h"

namespace Velkaro::Kelm {

const std::string& PlaceholderMenuModel::TemplateId() const {
    return _staticModel.templateId;
}

std::string PlaceholderMenuModel::Title() const {
    return LocalizationUtils::GetZoneName(TemplateId());
}

std::string PlaceholderMenuModel::Description() const {
    return LocalizationUtils::GetZoneDescription(TemplateId());
}

void PlaceholderMenu::Describe(Type<PlaceholderMenu>& type) {
    type.Base<Menu>();
    type.Inject<&PlaceholderMenu::_zonesSystem>();
    type.Inject<&PlaceholderMenu::_placeholderSystem>();
    type.Inject<&PlaceholderMenu::_buildRestrictionsService>();
    type.Inject<&PlaceholderMenu::_gridUseCases>();
    type.Inject<&PlaceholderMenu::_innovationsUseCases>();
    type.Inject<&PlaceholderMenu::_placeholderUseCases>();
    type.Inject<&PlaceholderMenu::_uiSystem>();
    type.Inject<&PlaceholderMenu::_populationSystem>();
    type.Field<&PlaceholderMenu::_nameLabel>("nameLabel");
    type.Field<&PlaceholderMenu::_descriptionLabel>("descriptionLabel");
    type.Field<&PlaceholderMenu::_attributeWidgetsPool>("attributeWidgetsPool");
    type.Field<&PlaceholderMenu::_restrictionWidgetPool>("restrictionWidgetPool");
    type.Field<&PlaceholderMenu::_okButton>("okButton");
    type.Field<&PlaceholderMenu::_cancelButton>("cancelButton");
}

// Each widget model takes a copy of the ghost's cell when it is spawned, so a ghost that moves on
// leaves the widgets with the old cell until this runs again.
void PlaceholderMenu::Refresh() {
    const PlaceholderSystem& ghost = *_placeholderSystem;
    _restrictionWidgetPool->DespawnWidgets();
    for (const auto& restriction : _buildRestrictionsService->RestrictionControllers())
        if (restriction->StaticModel().zone == ghost.CurrentZoneTemplateId())
            _restrictionWidgetPool->SpawnWidget(
                std::make_shared<RestrictionWidgetModel>(restriction, ghost.CurrentIndex()));
}

void PlaceholderMenu::InitializeInternal() {
    _attributeWidgetsPool->Initialize();
    _restrictionWidgetPool->Initialize();
    _okButton->Initialize();
    _cancelButton->Initialize();
}

void PlaceholderMenu::DisposeInternal() {
    _attributeWidgetsPool->Dispose();
    _restrictionWidgetPool->Dispose();
    _okButton->Dispose();
    _cancelButton->Dispose();
}

void PlaceholderMenu::SubscribeToEventsInternal() {
    _okButton->onClick.Add({this, &PlaceholderMenu::OnOkButtonClicked});
    _cancelButton->onClick.Add({this, &PlaceholderMenu::OnCancelButtonClicked});
}

// Each removal names the same object and method as the matching Add in SubscribeToEventsInternal.
// Change the two together, or a handler stays attached.
void PlaceholderMenu::UnSubscribeToEventsInternal() {
    _okButton->onClick.Remove({this, &PlaceholderMenu::OnOkButtonClicked});
    _cancelButton->onClick.Remove({this, &PlaceholderMenu::OnCancelButtonClicked});
}

void PlaceholderMenu::PreShow() {
    const std::string& templateId = _placeholderSystem->CurrentZoneTemplateId();
    const auto staticModel = _zonesSystem->FindKelmStaticModel(templateId);
    // Checked before any label or widget changes, so a bad template id leaves the menu's contents
    // as they were.
    if (!staticModel)
        throw Error("There is no zone template \"{}\" to place", templateId);
    // The model keeps only a reference to the template, so it must not outlive `staticModel`.
    const PlaceholderMenuModel model(*staticModel);
    _nameLabel->SetText(model.Title());
    _descriptionLabel->SetText(model.Description());
    // Widgets from an earlier showing go first, so that the list holds only the lines of this
    // template.
    _attributeWidgetsPool->DespawnWidgets();
    _attributeWidgetsPool->SpawnWidgets(GetAttributesToShow(*staticModel));
    Refresh();
}

void PlaceholderMenu::TickInternal(float) {
    // The menu outlasts the ghost by the time that it takes to slide away.
    const PlaceholderSystem& ghost = *_placeholderSystem;
    // Without an active ghost there is no placement to test, and the button keeps its last state.
    if (ghost.IsActive())
        _okButton->SetInteractable(_gridUseCases->IsZoneAllowed(ghost.CurrentIndex(), ghost.CurrentZoneTemplateId()));
}

std::vector<std::shared_ptr<IAttributeUIModel>>
PlaceholderMenu::GetAttributesToShow(const KelmZoneStaticModel& staticModel) const {
    // The order of the template's bonuses matters: one can merge only into lines that earlier
    // entries have started. With an adjacent bonus of 2 and then a matching flat bonus of 1, the
    // result is a single line of 3.
    std::vector<ZoneAdjacencyBonusModel> lines;
    for (const auto& bonus : staticModel.bonuses) {
        // A locked bonus neither starts a line nor adds to one.
        if (_innovationsUseCases->IsBonusLocked(bonus->id))
            continue;
        bool isMerged = false;
        // The loop does not stop at the first match, so one bonus can raise several lines, such as
        // an any-zone bonus that meets two lines for its resource.
        for (ZoneAdjacencyBonusModel& line : lines)
            isMerged |= line.TryMergeBonus(*bonus);
        // A bonus that merged gets no line of its own, and one that neither merged nor is adjacent
        // is left out of the preview.
        if (!isMerged && bonus->IsAdjacent())
            lines.emplace_back(*bonus, *_zonesSystem, *_populationSystem);
    }

    const PlaceholderSystem& ghost = *_placeholderSystem;
    // Only a zone being moved already has a controller with a level and a tier. For a new zone
    // this is null, and the lines keep their unmodified values.
    const auto* moved =
        ghost.IsMoveOperation() ? _zonesSystem->Find<KelmZoneController>(ghost.CurrentZoneUniqueId()) : nullptr;
    std::vector<std::shared_ptr<IAttributeUIModel>> models;
    for (ZoneAdjacencyBonusModel& line : lines) {
        // Applied after all merging, so that the modifiers act on the whole sum. With a value of
        // 2, a flat 1 and a multiplier of 1.5, the line shows 4.5; multiplying before the merge
        // would give 4.
        if (moved) {
            line.ApplyModifier(*moved->Attributes().GetLevelProductionModifier());
            line.ApplyModifier(*moved->Attributes().GetTierProductionModifier());
        }
        // The line is moved out, so `lines` must not be read after this loop.
        models.push_back(std::make_shared<ZoneAdjacencyBonusAttributeUIModel>(std::move(line)));
    }
    return models;
}

void PlaceholderMenu::OnOkButtonClicked() {
    _placeholderUseCases->AcceptOperation();
    _uiSystem->HideMenu(*this);
}

void PlaceholderMenu::OnCancelButtonClicked() {
    _placeholderUseCases->CancelOperation();
    _uiSystem->HideMenu(*this);
}

} // namespace Velkaro::Kelm
