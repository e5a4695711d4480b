/*
 * Puts an innovation category into the tree as a node, and draws that node in the look of its
 * state. The model works out its row once, when it is built, while progress and state are computed
 * anew at each call. The widget picks a state from GetState, and the state widgets read the same
 * model through Category to fill in texts, icon and price. A click is handed to the tree's
 * listener, which decides what happens with the node.
 */
#include "city/screens/innovations/innovation_category_widget.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/screens/placement/bonuses_ui_service.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_particles.h"
#include "modules/buttons/buy_button.h"

#include <map>

namespace Velkaro::Kelm {
namespace {

/// By innovation. One whose requirements are still being followed has no depth yet.
using Depths = std::map<const InnovationStaticModel*, std::optional<int>>;

// Depth is 0 without requirements, and otherwise one more than that of the deepest requirement. If
// B requires A, and C requires both A and B, then A is 0, B is 1 and C is max(0 + 1, 1 + 1) = 2.
// The map serves as a cache, so a requirement shared by several innovations is followed once, and
// also marks what is still in progress, which is how a cycle is noticed instead of recursing
// forever.
int CalculateDepthRecursive(const InnovationsSystem& system, const InnovationStaticModel& innovation, Depths& depths) {
    depths[&innovation] = std::nullopt;
    int depth = 0;
    for (const std::string& requirement : innovation.requirements) {
        const auto dependency = system.Find(requirement);
        // An id the system does not know adds nothing to the depth.
        if (!dependency)
            continue;
        const auto known = depths.find(&dependency->StaticModel());
        if (known == depths.end())
            depth = std::max(depth, CalculateDepthRecursive(system, dependency->StaticModel(), depths) + 1);
        else if (known->second)
            depth = std::max(depth, *known->second + 1);
        else
            Log::Error("#INNOVATIONS# {} requires {}, which closes a cycle", innovation.id, requirement);
    }
    depths[&innovation] = depth;
    return depth;
}

int CalculateDepth(const InnovationsSystem& system, const InnovationStaticModel& innovation) {
    Depths depths;
    return CalculateDepthRecursive(system, innovation, depths);
}

} // namespace

// The order of declaration matters here: _innovations needs _id, and _row needs the first
// innovation. OfCategory throws when there is none, so First and the division in Progress can rely
// on a list that is not empty.
InnovationCategoryWidgetModel::InnovationCategoryWidgetModel(const InnovationsSystem& system,
                                                             const InnovationsUseCases& useCases, std::string category)
    : _useCases(useCases), _id(std::move(category)), _innovations(InnovationUIModel::OfCategory(system, _id)),
      _row(CalculateDepth(system, First().StaticModel())) {}

// A null node throws as well, because the cast of a null pointer gives null.
const InnovationCategoryWidgetModel& InnovationCategoryWidgetModel::Of(const Prototype::TreeNode& node) {
    if (const auto* category = dynamic_cast<const InnovationCategoryWidgetModel*>(node.get()))
        return *category;
    throw Error("The tree node is no innovation category");
}

std::string InnovationCategoryWidgetModel::Name() const {
    return Localization::Get(_id + "_NAME", INNOVATIONS_SHEET);
}

// Two unlocked out of five give 0.4. All of them give exactly 1, since a number divided by itself
// is exact, and GetState depends on that.
float InnovationCategoryWidgetModel::Progress() const {
    return static_cast<float>(std::ranges::count_if(_innovations, &InnovationUIModel::IsUnlocked)) /
           static_cast<float>(_innovations.size());
}

InnovationCategoryWidgetModel::eState InnovationCategoryWidgetModel::GetState() const {
    // Checked first, so a complete category counts as MAX without asking the use cases.
    if (Progress() >= 1)
        return eState::MAX;
    return _useCases.IsCategoryUnlocked(_id) ? eState::UNLOCKED : eState::LOCKED;
}

bool InnovationCategoryWidgetModel::CanUnlock() const {
    return _useCases.CanUnlockInnovation(_id);
}

void InnovationCategoryBaseState::Describe(Type<InnovationCategoryBaseState>& type) {
    type.Field<&InnovationCategoryBaseState::_title>("title");
    type.Field<&InnovationCategoryBaseState::_icon>("icon");
    type.Field<&InnovationCategoryBaseState::_label>("label");
    type.Inject<&InnovationCategoryBaseState::_icons>();
    type.Inject<&InnovationCategoryBaseState::_bonuses>();
}

void InnovationCategoryBaseState::RefreshInternal() {
    _title->SetText(Category().Name());
    _icon->SetSprite(Category().GetIcon(*_icons));
    _label->SetText(Category().GetDescription(*_bonuses));
}

void InnovationCategoryLockedState::Describe(Type<InnovationCategoryLockedState>& type) {
    type.Base<InnovationCategoryBaseState>();
}

void InnovationCategoryUnlockedState::Describe(Type<InnovationCategoryUnlockedState>& type) {
    type.Base<InnovationCategoryBaseState>();
    type.Field<&InnovationCategoryUnlockedState::_cta>("cta");
    type.Field<&InnovationCategoryUnlockedState::_price>("price");
}

void InnovationCategoryUnlockedState::RefreshInternal() {
    InnovationCategoryBaseState::RefreshInternal();
    _cta->SetActive(Category().CanUnlock());
    _price->SetText(Prototype::BuyButton::GetPriceText(EnumName(eResource::INNOVATION), Category().Price()));
}

void InnovationCategoryMaxState::Describe(Type<InnovationCategoryMaxState>& type) {
    type.Base<InnovationCategoryBaseState>();
}

void InnovationCategoryWidget::Describe(Type<InnovationCategoryWidget>& type) {
    type.Field<&InnovationCategoryWidget::_button>("button");
    type.Field<&InnovationCategoryWidget::_unlockFx>("unlockFx");
}

// The cast gives null for another kind of node, hence the check before the id is read for the
// name.
void InnovationCategoryWidget::SetData(Prototype::TreeNode model) {
    WidgetWithStates::SetData(std::dynamic_pointer_cast<InnovationCategoryWidgetModel>(model));
    if (HasModel())
        Owner().SetName("InnovationCategoryWidget_" + Model()->Id());
}

void InnovationCategoryWidget::InitializeInternal() {
    WidgetWithStates::InitializeInternal();
    _button->Initialize();
}

void InnovationCategoryWidget::DisposeInternal() {
    WidgetWithStates::DisposeInternal();
    _button->Dispose();
}

void InnovationCategoryWidget::SubscribeToEventsInternal() {
    _button->onClick.Add({this, &InnovationCategoryWidget::OnClicked});
}

void InnovationCategoryWidget::UnSubscribeToEventsInternal() {
    _button->onClick.Remove({this, &InnovationCategoryWidget::OnClicked});
}

// The button follows CanUnlock and not the state, so a node can be drawn as unlocked and still not
// react to a click.
void InnovationCategoryWidget::RefreshInternal() {
    WidgetWithStates::RefreshInternal();
    _button->SetInteractable(Category().CanUnlock());
}

void InnovationCategoryWidget::OnClicked() {
    // The listener is optional; the effect plays with or without one, after the listener has
    // returned.
    if (Listener())
        Listener()->OnNodeClicked(Model());
    _unlockFx->Play();
}

} // namespace Velkaro::Kelm
