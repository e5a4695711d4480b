/*
 * Fills a pooled label with a zone's gains and gives it back when its animation ends. SetData must
 * come first on each use, since it replaces the last text and stores the id that
 * OnAnimationFinished despawns by.
 */
#include "city/simulation/effects/world_resource_delta_widget.h"

#include "city/screens/kit/localization_utils.h"
#include "city/simulation/generation/resource_delta_element.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"
#include "engine/ui/label.h"
#include "kernel/format/prettifier_service.h"
#include "kernel/pools/global_pool_system.h"

namespace Velkaro::Kelm {

void WorldResourceDeltaWidget::Describe(Type<WorldResourceDeltaWidget>& type) {
    type.Field<&WorldResourceDeltaWidget::_label>("label");
    type.Inject<&WorldResourceDeltaWidget::_globalPoolSystem>();
}

void WorldResourceDeltaWidget::SetData(const ResourceDeltaElements& deltas, std::string widgetId) {
    _widgetId = std::move(widgetId);
    std::string text;
    // Losses and zeros are left out, so the text is empty when nothing was gained. Each line takes
    // its pattern from the attribute's description and its number from the prettifier.
    for (const auto& delta : deltas)
        if (const double value = delta->DeltaValue(); value > 0)
            text += FormatPattern(LocalizationUtils::GetAttributeDescription(delta->AttributeId()),
                                  Core::PrettifierService::ToShortPrettyNumber(value, 2)) +
                    '\n';
    _label->SetText(text);
}

void WorldResourceDeltaWidget::OnAnimationFinished() {
    _globalPoolSystem->Despawn(_widgetId);
}

} // namespace Velkaro::Kelm
