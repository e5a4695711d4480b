/*
 * Draws the tier banners of the innovation tree, places them between its rows and colours the
 * connecting lines. Banners and lines ask the tier model whether the tier is still locked, so a
 * line needs its banner to have a model first.
 */
#include "city/screens/innovations/innovation_tier_widget.h"

#include "city/progression/innovations/innovations_use_cases.h"
#include "city/screens/innovations/innovation_category_widget.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace Velkaro::Kelm {

bool InnovationTierWidgetModel::IsLocked() const {
    return !_useCases->IsTierUnlocked(Tier());
}

int InnovationTierWidgetModel::InnovationsBefore() const {
    return _system->UnlockedCount();
}

// With 4 unlocked and a requirement of 10 this is 0.4. A requirement of zero or less counts as
// met, which also avoids dividing by zero. The result is not capped: 12 of 10 gives 1.2.
float InnovationTierWidgetModel::Progress() const {
    if (_tierStaticModel.requirement <= 0)
        return 1;
    return static_cast<float>(InnovationsBefore()) / static_cast<float>(_tierStaticModel.requirement);
}

std::string InnovationTierWidgetModel::ProgressLabel() const {
    return fmt::format("{0}/{1}", InnovationsBefore(), _tierStaticModel.requirement);
}

void InnovationTierWidget::Describe(Type<InnovationTierWidget>& type) {
    type.Field<&InnovationTierWidget::_progress>("progress");
    type.Field<&InnovationTierWidget::_progressLabel>("progressLabel");
}

void InnovationTierWidget::RefreshInternal() {
    Owner().SetActive(Model().IsLocked());
    _progress->SetValue(Model().Progress());
    _progressLabel->SetText(Model().ProgressLabel());
}

void InnovationTierWidgetPool::SpawnWidgetsInternal() {
    const std::vector<InnovationTierWidget*> banners = Widgets();
    // Moved behind the rows first, so that taking a banner out of its old place cannot shift the
    // row it is then put before.
    for (InnovationTierWidget* banner : banners)
        banner->Owner().SetAsLastSibling();

    const auto rows = WidgetsContainer().GetComponentsInChildren<InnovationsTreeRowWidget>();
    for (InnovationTierWidget* banner : banners) {
        const auto row = std::ranges::find(rows, banner->Model().Tier(), &InnovationsTreeRowWidget::Tier);
        // The banner takes the row's index and pushes the row down by one. A banner whose tier has
        // no row stays at the end.
        if (row != rows.end())
            banner->Owner().SetSiblingIndex((*row)->Owner().SiblingIndex());
    }
}

void InnovationsTreeWidget::Describe(Type<InnovationsTreeWidget>& type) {
    type.Base<Prototype::TreeWidget>();
}

// Needs a row with at least one node; the others are not looked at.
int InnovationsTreeRowWidget::Tier() const {
    return InnovationCategoryWidgetModel::Of(Model().at(0)).Tier();
}

void InnovationLineWidget::Describe(Type<InnovationLineWidget>& type) {
    type.Field<&InnovationLineWidget::_from>("from");
    type.Field<&InnovationLineWidget::_tierWidget>("tierWidget");
    type.Field<&InnovationLineWidget::_unlockedColor>("unlockedColor");
    type.Field<&InnovationLineWidget::_lockedColor>("lockedColor");
    type.Operation<&InnovationLineWidget::Refresh>("Refresh");
}

void InnovationLineWidget::Refresh() {
    // A progress above 0 means that at least one innovation of the starting category is unlocked.
    const bool isOpen = !_tierWidget->Model().IsLocked() && _from->Category().Progress() > 0;
    for (Image* image : Owner().GetComponentsInChildren<Image>())
        image->SetColor(isOpen ? _unlockedColor : _lockedColor);
}

} // namespace Velkaro::Kelm
