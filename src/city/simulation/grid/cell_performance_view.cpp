/*
 * Draws a model's results: one plate chosen by the view state, and a label with the feature's icon
 * above the gains. The text is rebuilt from the model on each Refresh, and BindModel must come
 * before the first one, since the model is read without a check.
 */
#include "city/simulation/grid/cell_performance_view.h"

#include "city/screens/kit/color_library.h"
#include "city/simulation/attributes/attribute_utils.h"
#include "city/simulation/features/feature_utils.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"

namespace Velkaro::Kelm {

namespace {

using State = CellPerformanceModel::eCellPerformanceState;

std::string FeatureIcon(const CellPerformanceModel& model) {
    const eFeatureType feature = model.FeatureExploited();
    const State state = model.PerformanceState();
    if (feature == eFeatureType::None)
        return {};
    if (state == State::EXPLOITED_BY_OTHER)
        return "<sprite name=\"check_failure\">";
    // This leaves NONE and WITHIN_RANGE, where the source can't use the cell. The icon then shows
    // only if the zone could stand there.
    if (state != State::EXPLOITED_BY_SELF && state != State::EXPLOITABLE && !model.IsZoneAllowed())
        return {};
    return model.IsWithinRange() ? FeatureUtils::ToExploitedIconString(feature) : FeatureUtils::ToIconString(feature);
}

} // namespace

void CellPerformanceView::Describe(Type<CellPerformanceView>& type) {
    type.Field<&CellPerformanceView::_indicatorsByState>("indicatorsByState");
    type.Field<&CellPerformanceView::_text>("text");
}

std::string CellPerformanceView::GetText(const CellPerformanceModel& model) {
    std::string text = FeatureIcon(model);
    if (model.PerformanceState() == State::EXPLOITED_BY_OTHER)
        return text;
    // Written even without an icon, so a cell with no icon and no gain yields just "\n". That is
    // why Refresh tests for blank text, not empty text.
    text += '\n';
    for (const auto& attribute : model.GetAttributesInCell()) {
        if (!AttributeUtils::IsResourceAttribute(*attribute) || attribute->Value() <= 0)
            continue;
        if (model.IsWithinRange())
            text += fmt::format("<color=#{}>", ColorLibrary::Get().PositiveNumber.ToHex());
        text += AttributeUtils::GetAttributeShortDeltaWithIcon(*attribute) + '\n';
    }
    return text;
}

void CellPerformanceView::Refresh() {
    // Goes through every plate, so the previous one is switched off too. A state without an entry
    // leaves them all off.
    for (const auto& [state, indicator] : _indicatorsByState)
        indicator->SetActive(state == _model->ViewSate());
    _text->SetText(GetText(*_model));
    // Most of a map's markers have nothing to say, and each label is a canvas of its own.
    _text->Owner().SetActive(!Strings::IsBlank(_text->Text()));
}

} // namespace Velkaro::Kelm
