/*
 * Formats a stat's value by its kind and shows it beside the name. The model makes its text when
 * constructed, so a refresh writes that same text again and a changed stat needs a new model.
 */
#include "city/screens/kit/stat_widget.h"

#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/label.h"
#include "kernel/format/number_texts.h"

namespace Velkaro::Kelm {

std::string StatUIModel::FormatValue(eStat stat, float value) {
    switch (stat) {
    case eStat::HEALTH:
    case eStat::ATTACK: return "+" + Core::ToDotSeparated(value, "N0");
    case eStat::DODGE:
    // "P0" multiplies by 100 and may put a space before the sign: 0.15 can give "15 %", which
    // becomes "+15%".
    case eStat::CRITIC: return "+" + Strings::Replace(Core::ToDotSeparated(value, "P0"), " ", "");
    }
    return ToText(value);
}

void StatWidget::Describe(Type<StatWidget>& type) {
    type.Field<&StatWidget::_name>("name");
    type.Field<&StatWidget::_value>("value");
}

void StatWidget::SetDataInternal(const StatUIModel& model) {
    _name->SetText(model.Name());
    Refresh();
}

void StatWidget::RefreshInternal() {
    _value->SetText(Model().Value());
}

} // namespace Velkaro::Kelm
