/*
 * Runs a test screen for the building system: a list of buildings, a dropdown of templates and
 * buttons for the operations. The list pulls its cells from the menu, and a tap on a cell comes
 * back through a callback to SetSelectedBuilding. The button handlers act on that selection or on
 * the chosen template, show the returned code and, on success, refresh the labels that changed.
 * OnUpdate advances builds and boosts, and OnReplyMerged refreshes the labels again when a server
 * reply arrives. InitializeInternal must run first, as it connects the list and the message bus.
 */
#include "template_game/buildings/city_building_menu.h"

#include "engine/reflect/type.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "kernel/bus/message_bus.h"
#include "model/game_static_model.h"
#include "rules/error_codes.h"
#include "server/calls/call_events.h"
#include "systems/buildings/building_system.h"
#include "systems/objects/building.h"
#include "systems/user/user_controller.h"

namespace Velkaro::TemplateGame {

namespace {

// Shared by all the rows, so GetCellViewSize can ignore the index.
constexpr float CellHeight = 200;
constexpr const char* NoSelection = "NO BUILDING SELECTED";
constexpr const char* NoSelectionError = "ERROR: NO BUILDING SELECTED";

// The number counts only while running: true with 12 gives "12s", false with 12 gives "0s".
std::string Seconds(bool running, int seconds) {
    return running ? fmt::format("{}s", seconds) : "0s";
}

} // namespace

void BuildingCellView::Describe(Type<BuildingCellView>& type) {
    type.Field<&BuildingCellView::text>("text");
}

// The button is optional: a cell without one still shows its text but cannot be selected.
void BuildingCellView::OnCreate() {
    _button = GetComponent<Button>();
    if (_button)
        _button->onClick.Add({this, &BuildingCellView::OnClicked});
}

// Replaces both the building and the callback, so a cell that is used again answers for its new
// row. The building must not be null.
void BuildingCellView::SetData(std::shared_ptr<Core::Building> building, OnSelectedBuilding callback) {
    _building = std::move(building);
    _callback = std::move(callback);
    // Reads the id through the member, because the parameter has been moved from and is null by
    // now.
    text->SetText("Building " + _building->Id());
}

void BuildingCellView::OnClicked() {
    if (_callback)
        _callback(_building);
}

void CityBuildingMenu::Describe(Type<CityBuildingMenu>& type) {
    type.Base<Core::Menu>();
    type.Field<&CityBuildingMenu::buildingsScroller>("buildingsScroller");
    type.Field<&CityBuildingMenu::buildingsCellViewTemplate>("buildingsCellViewTemplate");
    type.Field<&CityBuildingMenu::templateIdDropdown>("templateIdDropdown");
    type.Field<&CityBuildingMenu::timeLeftLabel>("timeLeftLabel");
    type.Field<&CityBuildingMenu::statsLabel>("statsLabel");
    type.Field<&CityBuildingMenu::resultLabel>("resultLabel");
    type.Field<&CityBuildingMenu::resourcesLabel>("resourcesLabel");
    type.Inject<&CityBuildingMenu::_buildingSystem>();
    type.Inject<&CityBuildingMenu::_gameStaticModel>();
    type.Inject<&CityBuildingMenu::_userController>();
    type.Inject<&CityBuildingMenu::_userView>();
    type.Inject<&CityBuildingMenu::_messageBus>();
    type.Operation<&CityBuildingMenu::OnCreateButtonClick>("OnCreateButtonClick");
    type.Operation<&CityBuildingMenu::OnCreateInstantlyButtonClick>("OnCreateInstantlyButtonClick");
    type.Operation<&CityBuildingMenu::OnBuildButtonClick>("OnBuildButtonClick");
    type.Operation<&CityBuildingMenu::OnBuildInstantlyButtonClick>("OnBuildInstantlyButtonClick");
    type.Operation<&CityBuildingMenu::OnCancelButtonClick>("OnCancelButtonClick");
    type.Operation<&CityBuildingMenu::OnFinishBuildInstantlyButtonClick>("OnFinishBuildInstantlyButtonClick");
    type.Operation<&CityBuildingMenu::OnBoostProductionButtonClick>("OnBoostProductionButtonClick");
    type.Operation<&CityBuildingMenu::OnCollectResourcesButtonClick>("OnCollectResourcesButtonClick");
}

// The source is set and the building system initialised before ReloadData, which makes the list
// ask this menu for its count and cells. The selection is dropped so that none survives from an
// earlier use of the menu.
void CityBuildingMenu::InitializeInternal() {
    buildingsScroller->SetSource(this);
    _selectedBuilding = nullptr;
    _buildingSystem->Init();
    // The options are the template ids themselves, which is why NewBuildingTemplate can hand the
    // selected text straight to the building system.
    templateIdDropdown->SetOptions(_gameStaticModel->Buildings());
    buildingsScroller->ReloadData();
    timeLeftLabel->SetText("");
    resultLabel->SetText("");
    statsLabel->SetText(NoSelection);
    RefreshResourcesLabel();
    _messageBus->Subscribe<Core::OnCallBaseOk>({this, &CityBuildingMenu::OnReplyMerged});
}

void CityBuildingMenu::DisposeInternal() {
    // Names the same object and method as the subscription, so that this handler is the one
    // removed. Left subscribed, the menu would be called for replies after its disposal.
    _messageBus->UnSubscribe<Core::OnCallBaseOk>({this, &CityBuildingMenu::OnReplyMerged});
}

void CityBuildingMenu::OnReplyMerged(const Core::OnCallBaseOk&) {
    // The server's reply brings what an operation collected or finished; the labels show the player's state once it
    // has been merged, not what it was at the tap.
    RefreshResourcesLabel();
    RefreshStatsLabel();
}

// The list depends on this count matching Buildings(), so a handler that adds or removes a
// building has to call ReloadData.
int CityBuildingMenu::GetNumberOfCells(RecyclingList&) {
    return static_cast<int>(_buildingSystem->Buildings().size());
}

float CityBuildingMenu::GetCellViewSize(RecyclingList&, int) {
    return CellHeight;
}

ListCell& CityBuildingMenu::GetCellView(RecyclingList& list, int dataIndex) {
    BuildingCellView& cell = list.GetCellView(*buildingsCellViewTemplate);
    cell.Owner().SetName(fmt::format("Cell {}", dataIndex));
    // An index outside the list throws instead of reading past the end. The callback captures
    // this, so the cells must not be tapped once the menu is gone.
    cell.SetData(_buildingSystem->Buildings().at(dataIndex),
                 [this](const std::shared_ptr<Core::Building>& building) { SetSelectedBuilding(building); });
    return cell;
}

// Null is accepted and means no selection. The time label is not touched here, as OnUpdate
// rewrites it on its next pass.
void CityBuildingMenu::SetSelectedBuilding(std::shared_ptr<Core::Building> building) {
    _selectedBuilding = std::move(building);
    RefreshStatsLabel();
}

void CityBuildingMenu::RefreshStatsLabel() {
    statsLabel->SetText(_selectedBuilding ? fmt::format("{}, template: {}, level: {}", _selectedBuilding->Id(),
                                                        _selectedBuilding->TemplateId(), _selectedBuilding->Level())
                                          : NoSelection);
}

// Joins the amounts with commas; the separator depends on the text so far, so the first entry gets
// none. Two resources give, for example, "gold: 50, wood: 20", and no resources give an empty
// label.
void CityBuildingMenu::RefreshResourcesLabel() {
    std::string text;
    for (const std::string& id : _gameStaticModel->Resources())
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", id, _userController->GetResourceAmount(id));
    resourcesLabel->SetText(text);
}

// BuildingsNone is the code for success. Other codes are shown as bare numbers, so a failure with
// code 7 reads "ERROR: 7".
void CityBuildingMenu::RefreshResultLabel(int error) {
    resultLabel->SetText(error == Core::ErrorCodes::BuildingsNone ? "SUCCESS" : fmt::format("ERROR: {}", error));
}

// The returned pointer does not own the building; it relies on _selectedBuilding, so a handler
// must not use it after resetting the selection.
Core::Building* CityBuildingMenu::Selected() {
    if (!_selectedBuilding)
        resultLabel->SetText(NoSelectionError);
    return _selectedBuilding.get();
}

std::string CityBuildingMenu::NewBuildingTemplate() const {
    return templateIdDropdown->SelectedText();
}

// The new id is asked for first, since Create takes it along with the template. On failure only
// the result label changes; on success the list is reloaded to gain the new row.
void CityBuildingMenu::OnCreateButtonClick() {
    const std::string templateId = NewBuildingTemplate();
    const int code = _buildingSystem->Create(_buildingSystem->GetNewBuildingId(templateId), templateId, true);
    RefreshResultLabel(code);
    if (code != Core::ErrorCodes::BuildingsNone)
        return;
    RefreshResourcesLabel();
    buildingsScroller->ReloadData();
}

// Follows the same steps as OnCreateButtonClick, with CreateInstantly in place of Create.
void CityBuildingMenu::OnCreateInstantlyButtonClick() {
    const std::string templateId = NewBuildingTemplate();
    const int code = _buildingSystem->CreateInstantly(_buildingSystem->GetNewBuildingId(templateId), templateId, true);
    RefreshResultLabel(code);
    if (code != Core::ErrorCodes::BuildingsNone)
        return;
    RefreshResourcesLabel();
    buildingsScroller->ReloadData();
}

void CityBuildingMenu::OnBuildButtonClick() {
    Core::Building* building = Selected();
    if (!building)
        return;
    // The building's present level goes along with its id, read at the moment of the tap.
    const int code = _buildingSystem->Build(building->Id(), building->Level(), true);
    RefreshResultLabel(code);
    if (code != Core::ErrorCodes::BuildingsNone)
        return;
    RefreshResourcesLabel();
    // The stats are refreshed but the list is not reloaded, because a cell shows only the
    // building's id and a build does not change that.
    RefreshStatsLabel();
}

void CityBuildingMenu::OnBuildInstantlyButtonClick() {
    Core::Building* building = Selected();
    if (!building)
        return;
    const int code = _buildingSystem->BuildInstantly(building->Id(), building->Level(), true);
    RefreshResultLabel(code);
    if (code != Core::ErrorCodes::BuildingsNone)
        return;
    RefreshResourcesLabel();
    RefreshStatsLabel();
}

void CityBuildingMenu::OnCancelButtonClick() {
    Core::Building* building = Selected();
    if (!building)
        return;
    // Cancelling takes the id alone; the level is looked at afterwards to decide whether the
    // building stays selected.
    const int code = _buildingSystem->CancelBuild(building->Id());
    RefreshResultLabel(code);
    if (code != Core::ErrorCodes::BuildingsNone)
        return;
    // A level still below 0 after the cancel drops the selection and reloads the list; at level 0
    // or 3 the building stays selected. Resetting the selection may free the building, so the
    // pointer is not read after this block.
    if (building->Level() < 0) {
        _selectedBuilding = nullptr;
        buildingsScroller->ReloadData();
    }
    RefreshResourcesLabel();
    RefreshStatsLabel();
}

void CityBuildingMenu::OnFinishBuildInstantlyButtonClick() {
    Core::Building* building = Selected();
    if (!building)
        return;
    const int code = _buildingSystem->FinishBuildInstantly(building->Id(), true);
    RefreshResultLabel(code);
    // The stats label is left to OnReplyMerged, which rewrites it when the server's reply is in.
    if (code == Core::ErrorCodes::BuildingsNone)
        RefreshResourcesLabel();
}

void CityBuildingMenu::OnBoostProductionButtonClick() {
    Core::Building* building = Selected();
    if (!building)
        return;
    const int code = _buildingSystem->BoostProduction(building->Id());
    RefreshResultLabel(code);
    if (code == Core::ErrorCodes::BuildingsNone)
        RefreshResourcesLabel();
}

void CityBuildingMenu::OnCollectResourcesButtonClick() {
    Core::Building* building = Selected();
    if (!building)
        return;
    // This call returns an amount and not a result code, so there is no error branch: collecting
    // nothing shows an amount of 0.
    const int collected = _buildingSystem->CollectResources(building->Id());
    resultLabel->SetText(fmt::format("SUCCESS, resources collected: {}, resource id: {}", collected,
                                     building->GetResourceProduced(building->Level())));
    RefreshResourcesLabel();
}

void CityBuildingMenu::OnUpdate() {
    // Comes before the loop, so that the completion and boost checks below work with the updated
    // time.
    _buildingSystem->UpdateTime();
    // Walks a copy of the list, so a call in the loop may change the system's own list without
    // breaking the iteration. The copied pointers also keep each building alive until the loop
    // ends.
    for (const std::shared_ptr<Core::Building>& building : std::vector(_buildingSystem->Buildings())) {
        if (building->IsBuilding() && _buildingSystem->CheckBuildCompletion(building->Id())) {
            // If several builds finish in one pass, the label keeps the code of the last one.
            RefreshResultLabel(_buildingSystem->FinishBuild(building->Id(), true));
            if (building == _selectedBuilding)
                RefreshStatsLabel();
        } else if (building->IsBoosted()) {
            // Reached also by a boosted building whose build is still running. One whose build has
            // just been finished waits for the next pass.
            _buildingSystem->UpdateBoostState(building->Id());
        }
    }
    RefreshTimeLabel();
}

void CityBuildingMenu::RefreshTimeLabel() {
    if (!_selectedBuilding)
        return timeLeftLabel->SetText(NoSelection);
    const Core::Building& building = *_selectedBuilding;
    // Both times are calculated even when nothing runs, and Seconds then discards the number. A
    // build with 12 seconds left and no boost reads "BUILD TIME LEFT: 12s, BOOST TIME LEFT: 0s".
    timeLeftLabel->SetText(fmt::format(
        "BUILD TIME LEFT: {}, BOOST TIME LEFT: {}",
        Seconds(building.IsBuilding(), _buildingSystem->CalculateBuildRemainingTime(building.Id(), building.Level())),
        Seconds(building.IsBoosted(), _buildingSystem->CalculateRemainingBoostTime(building.Id()))));
}

} // namespace Velkaro::TemplateGame
