/*
 * Turns placement data into label texts and icon states. The two pooled widgets read their models
 * once, when data is set, and do not follow later changes. The world preview instead builds one
 * text from a whole attribute list.
 */
#include "city/screens/placement/placement_widgets.h"

#include "city/simulation/attributes/attribute_utils.h"
#include "city/simulation/restrictions/restriction_controller.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"

namespace Velkaro::Kelm {

void AttributeWidget::Describe(Type<AttributeWidget>& type) {
    type.Field<&AttributeWidget::_descriptionLabel>("descriptionLabel");
}

void AttributeWidget::SetDataInternal(const std::shared_ptr<IAttributeUIModel>& model) {
    _descriptionLabel->SetText(model->Description());
}

std::string RestrictionWidgetModel::Title() const {
    // The restriction's description serves as the key of a text in the "REQUIREMENTS" sheet.
    return Localization::Get(_restriction->StaticModel().description, "REQUIREMENTS");
}

bool RestrictionWidgetModel::IsMeet() const {
    return _restriction->CanBeBuiltOnCell(_gridPosition);
}

void RestrictionWidget::Describe(Type<RestrictionWidget>& type) {
    type.Field<&RestrictionWidget::_meetIcon>("meetIcon");
    type.Field<&RestrictionWidget::_notMeetIcon>("notMeetIcon");
    type.Field<&RestrictionWidget::_title>("title");
}

void RestrictionWidget::SetDataInternal(const std::shared_ptr<RestrictionWidgetModel>& model) {
    // Asked once, so that both icons follow the same answer and exactly one of them is active.
    const bool isMet = model->IsMeet();
    _title->SetText(model->Title());
    _meetIcon->SetActive(isMet);
    _notMeetIcon->SetActive(!isMet);
}

void WorldZonePerformancePreview::Describe(Type<WorldZonePerformancePreview>& type) {
    type.Field<&WorldZonePerformancePreview::_label>("label");
}

void WorldZonePerformancePreview::SetData(const AttributeList& attributes) {
    std::string text;
    // Each line ends in a newline, the last one too. Values of 2, 0 and 5 give two lines.
    for (const auto& attribute : attributes)
        if (attribute->Value() > 0)
            text += AttributeUtils::GetAttributeShortValueWithIcon(*attribute) + "\n";
    // Set even when no attribute qualifies, so that an empty text replaces the previous list.
    _label->SetText(text);
}

} // namespace Velkaro::Kelm
