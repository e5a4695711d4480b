/*
 * Builds the innovation tree at each show and keeps it current while the player buys. PreShow
 * makes a fresh model from the system, spawns nodes and tier banners from it, then refreshes them
 * and evens out the titles. A click on a node comes back through the listener set at
 * initialization, unlocks, and refreshes the whole menu. ScrollTo works on the rows of the latest
 * build, so it belongs after the menu has been shown.
 */
#include "city/screens/innovations/innovations_menu.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/screens/innovations/innovation_category_widget.h"
#include "city/simulation/effects/ui_rect_utils.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "kernel/format/prettifier_service.h"
#include "modules/resources/resources_system.h"

#include <set>

namespace Velkaro::Kelm {
namespace {

constexpr float ScrollSeconds = 0.2f;
/// The size of a node's title when the longest title of its row fits it.
constexpr float TitleSize = 38;

} // namespace

// One pass over the innovations fills both lists. The sets only remember what was seen, and
// insertion succeeds on the first sight alone: categories A, B, A give two nodes, A and B.
InnovationsMenuModel::InnovationsMenuModel(const InnovationsSystem& system, const InnovationsUseCases& useCases) {
    std::set<std::string_view> categoriesSeen;
    std::set<int> tiersSeen;
    for (const auto& innovation : system.Innovations()) {
        const InnovationStaticModel& definition = innovation->StaticModel();
        if (categoriesSeen.insert(definition.category).second)
            nodes.push_back(std::make_shared<InnovationCategoryWidgetModel>(system, useCases, definition.category));
        const auto tier = std::ranges::find(system.Tiers(), definition.tier, &InnovationTierStaticModel::tier);
        // A tier number with no entry among the system's tiers gets no banner, though the
        // innovation's category still has its node.
        if (tier != system.Tiers().end() && tiersSeen.insert(definition.tier).second)
            tiers.emplace_back(*tier, system, useCases);
    }
}

void InnovationsMenu::Describe(Type<InnovationsMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Inject<&InnovationsMenu::_resourcesSystem>();
    type.Inject<&InnovationsMenu::_innovationsUseCases>();
    type.Inject<&InnovationsMenu::_innovationsSystem>();
    type.Field<&InnovationsMenu::_scrollRect>("scrollRect");
    type.Field<&InnovationsMenu::_innovationsAmountLabel>("innovationsAmountLabel");
    type.Field<&InnovationsMenu::_treeWidget>("treeWidget");
    type.Field<&InnovationsMenu::_tiersPool>("tiersPool");
}

void InnovationsMenu::InitializeInternal() {
    _treeWidget->Initialize();
    _treeWidget->SetListener(this);
    _tiersPool->Initialize();
}

void InnovationsMenu::DisposeInternal() {
    _treeWidget->Dispose();
    _tiersPool->Dispose();
}

void InnovationsMenu::TickInternal(float deltaTime) {
    _treeWidget->Tick(deltaTime);
    _tiersPool->Tick(deltaTime);
}

void InnovationsMenu::PreShow() {
    const InnovationsMenuModel model(*_innovationsSystem, *_innovationsUseCases);
    // The widgets of the previous show go first, so that the new tree and banners do not pile up
    // on them.
    _tiersPool->DespawnWidgets();
    _treeWidget->DespawnWidgets();
    _treeWidget->GenerateTree(model.nodes);
    _tiersPool->SpawnWidgets(model.tiers);
    Refresh();
    // Comes last, because it measures the titles of the rows that were spawned above.
    MatchTitlesOfEachRow();
}

void InnovationsMenu::MatchTitlesOfEachRow() {
    // Each title shrinks by itself to fit its card; a row reads as one when all of its titles take the smallest size.
    RectTransform::Of(*_treeWidget).RebuildLayout();
    for (Prototype::TreeRowWidgetPool* row : _treeWidget->Widgets()) {
        std::vector<Label*> titles;
        // Inactive objects count too, so a title hidden at the moment has the right size once it
        // appears.
        for (Label* label : row->Owner().GetComponentsInChildren<Label>(Search::IncludeInactive))
            if (label->Owner().Name() == "Title")
                titles.push_back(label);
        // Each title is set back to 38 before it is measured, and the row takes the minimum:
        // fitted sizes of 38, 31 and 35 put all three at 31. Starting from 38 also makes it the
        // upper limit.
        float size = TitleSize;
        for (Label* title : titles) {
            title->SetFontSize(TitleSize);
            size = std::min(size, title->FittedFontSize());
        }
        for (Label* title : titles)
            title->SetFontSize(size);
    }
}

void InnovationsMenu::Refresh() {
    _treeWidget->RefreshWidgets();
    _tiersPool->RefreshWidgets();
    _treeWidget->RefreshLines();
    _innovationsAmountLabel->SetText(InnovationsPointAmount());
}

// The refresh runs whatever the unlock did, and covers the whole tree, the banners, the lines and
// the points left, not just the node clicked.
void InnovationsMenu::OnNodeClicked(const Prototype::TreeNode& node) {
    _innovationsUseCases->UnlockInnovation(node->Id());
    Refresh();
}

void InnovationsMenu::ScrollTo(std::string_view innovationId) {
    const Prototype::TreeRowWidgetPool* row = FindRow(innovationId);
    if (!row)
        return;
    RectTransform& content = _scrollRect->Content();
    // The row's position is read right after this, so the layout has to be up to date first.
    content.RebuildLayout();
    // The signed distance from the middle of the view to the row. The content moves by its
    // opposite: with the content at 100 and the row 250 above the middle, the target is -150.
    const float aboveMiddle =
        UIRectUtils::GetElementPosInViewport(RectTransform::Of(*row), _scrollRect->Viewport(), nullptr, 0, 0.5f).y;

    // Held by its ends, the view does not overshoot on the way to a row near one of them.
    _scrollRect->SetElastic(false);
    // Ends any scrolling still under way, which would otherwise pull against the tween.
    _scrollRect->StopMovement();
    Tweens::Property(content, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                     content.AnchoredPosition() - Vec2(0, aboveMiddle), ScrollSeconds)
        .SetEase(Ease::OutSine)
        .OnComplete({this, &InnovationsMenu::OnScrollFinished});
}

// The routine needs an active object to run on. If the menu was hidden during the glide,
// elasticity is restored at once, so that it is not left off for the next show.
void InnovationsMenu::OnScrollFinished() {
    if (Owner().IsActiveInHierarchy())
        StartRoutine(RestoreElasticity());
    else
        _scrollRect->SetElastic(true);
}

Routine InnovationsMenu::RestoreElasticity() {
    // Elasticity returns at the end of the frame, after the tween's last step rather than within
    // it.
    co_await EndOfFrame();
    _scrollRect->SetElastic(true);
}

std::string InnovationsMenu::InnovationsPointAmount() const {
    return Core::PrettifierService::ToShortNumber(_resourcesSystem->Find(eResource::INNOVATION)->Amount(), 2);
}

// Searches all innovations of each node's category, not just the entry one, so a later innovation
// leads to the row of its category. An unknown id gives null, and ScrollTo then leaves the view
// alone.
Prototype::TreeRowWidgetPool* InnovationsMenu::FindRow(std::string_view innovationId) const {
    for (Prototype::TreeRowWidgetPool* row : _treeWidget->Widgets())
        for (const Prototype::TreeNode& node : row->Model())
            if (std::ranges::count(InnovationCategoryWidgetModel::Of(node).Innovations(), innovationId,
                                   &InnovationUIModel::Id) > 0)
                return row;
    return nullptr;
}

} // namespace Velkaro::Kelm
