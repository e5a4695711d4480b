/*
 * Fills a recycling list with generated levels: LevelMenu is the list's source and answers with
 * count, height and cell, while a tapped LevelCellView asks the kernel to enter the level scene.
 */
#include "template_game/levels/level_menu.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "kernel/scenes/kernel.h"
#include "kernel/scenes/kernel_settings.h"

namespace Velkaro::TemplateGame {

namespace {

constexpr float CellHeight = 100;
/// The kernel's id of the level scene.
constexpr int LevelSceneId = 2;

} // namespace

void LevelCellView::Describe(Type<LevelCellView>& type) {
    type.Field<&LevelCellView::text>("text");
}

void LevelCellView::OnCreate() {
    _button = GetComponent<Button>();
    // A cell without a button still shows its text but does not react to taps.
    if (_button)
        _button->onClick.Add({this, &LevelCellView::OnClicked});
}

void LevelCellView::Show(const LevelData& model) {
    text->SetText(model.text);
}

void LevelCellView::OnClicked() {
    Core::Kernel& kernel = Scenes::Active().GetContainer().Resolve<Core::Kernel>();
    kernel.EnterScene(kernel.Settings().GetSceneById(LevelSceneId));
}

void LevelMenu::Describe(Type<LevelMenu>& type) {
    type.Base<Core::Menu>();
    type.Field<&LevelMenu::scroller>("scroller");
    type.Field<&LevelMenu::cellTemplate>("cellTemplate");
}

void LevelMenu::InitializeInternal() {
    // The source is set and the data built before ReloadData, which makes the list read both.
    scroller->SetSource(this);
    _dataList.clear();
    // Numbering starts at 0, so 1000 levels run from "Level 0" to "Level 999".
    for (int n = 0; n < LevelCount; ++n)
        _dataList.push_back({std::to_string(n), "Level " + std::to_string(n)});
    scroller->ReloadData();
}

int LevelMenu::GetNumberOfCells(RecyclingList&) {
    return static_cast<int>(_dataList.size());
}

float LevelMenu::GetCellViewSize(RecyclingList&, int) {
    return CellHeight;
}

ListCell& LevelMenu::GetCellView(RecyclingList& list, int dataIndex) {
    // The list may hand back a used cell, so Show has to overwrite what it displayed before.
    LevelCellView& cell = list.GetCellView(*cellTemplate);
    cell.Show(_dataList.at(dataIndex));
    return cell;
}

} // namespace Velkaro::TemplateGame
