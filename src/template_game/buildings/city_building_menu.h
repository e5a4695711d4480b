/*
 * Declares the building test menu and the cell that its list shows. The menu is also the list's
 * source: the list asks it for the count, the height and the cells, and each cell reports a tap
 * through the callback given in SetData. The selection lives in the menu, and the button handlers
 * work on it.
 */
#pragma once

#include "engine/ui/fwd.h"
#include "engine/ui/recycling_list.h"
#include "kernel/fwd.h"
#include "model/fwd.h"
#include "presentation/ui/menu.h"
#include "server/fwd.h"
#include "systems/fwd.h"

namespace Velkaro::TemplateGame {

/// One building in the test menu's list; a tap selects it.
class BuildingCellView final : public ListCell {
public:
    using OnSelectedBuilding = std::function<void(const std::shared_ptr<Core::Building>&)>;

    static void Describe(Type<BuildingCellView>& type);

    // Must be called before the cell is of use: until then it has no building, and a tap does
    // nothing.
    void SetData(std::shared_ptr<Core::Building> building, OnSelectedBuilding callback);
    void RefreshCellView() {}

private:
    void OnCreate() override;
    void OnClicked();

    Ref<Label> text;
    // Looked up on the cell's own object in OnCreate, and null if there is no button.
    Ref<Button> _button;
    std::shared_ptr<Core::Building> _building;
    OnSelectedBuilding _callback;
};

/// Drives every operation of the building system from buttons, and shows the raw result codes.
class CityBuildingMenu final : public Core::Menu, public IListSource {
public:
    static void Describe(Type<CityBuildingMenu>& type);

    void SetSelectedBuilding(std::shared_ptr<Core::Building> building);

    void OnCreateButtonClick();
    void OnCreateInstantlyButtonClick();
    void OnBuildButtonClick();
    void OnBuildInstantlyButtonClick();
    void OnCancelButtonClick();
    void OnFinishBuildInstantlyButtonClick();
    void OnBoostProductionButtonClick();
    void OnCollectResourcesButtonClick();

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void OnUpdate() override;
    void OnReplyMerged(const Core::OnCallBaseOk& event);
    // Empty sequences: the menu appears and disappears without an animation.
    Sequence ShowInternal() override { return Tweens::NewSequence(); }
    Sequence HideInternal() override { return Tweens::NewSequence(); }

    /// Null, after "ERROR: NO BUILDING SELECTED", when none is selected.
    Core::Building* Selected();
    std::string NewBuildingTemplate() const;
    void RefreshStatsLabel();
    void RefreshResourcesLabel();
    void RefreshResultLabel(int error);
    void RefreshTimeLabel();

    // The referenced widgets are used without null checks, so they must be assigned before the
    // menu is initialised.
    Ref<RecyclingList> buildingsScroller;
    // Not shown itself; it is the pattern that the list is given when a cell is needed.
    Ref<BuildingCellView> buildingsCellViewTemplate;
    Ref<Dropdown> templateIdDropdown;
    Ref<Label> timeLeftLabel;
    Ref<Label> statsLabel;
    Ref<Label> resultLabel;
    Ref<Label> resourcesLabel;
    Injected<Core::BuildingSystem> _buildingSystem;
    Injected<Core::IGameStaticModel> _gameStaticModel;
    Injected<Core::UserController> _userController;
    Injected<Core::UserView> _userView;
    Injected<Core::IMessageBus> _messageBus;
    // Null while nothing is selected. Shared ownership keeps the building valid here even if the
    // building system drops it from its list.
    std::shared_ptr<Core::Building> _selectedBuilding;
};

} // namespace Velkaro::TemplateGame
