/*
 * Computes and displays the rank, attributes and features of a zone. The rank and attribute models
 * read the zone's controller at each call, so refreshing their widgets is enough to show a changed
 * zone. The feature widget instead gets a plain type and count, and fills itself when its data is
 * set. The attribute widget lends its two colours to its model in SetData, which therefore has to
 * come before a refresh.
 */
#include "city/screens/zone/zone_info_widgets.h"

#include "city/screens/kit/localization_utils.h"
#include "city/simulation/attributes/attribute_utils.h"
#include "city/simulation/features/features_use_cases.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kernel/format/prettifier_service.h"
#include "kernel/utils/colors.h"

#include <cmath>

namespace Velkaro::Kelm {

ZoneRankWidgetModel::ZoneRankWidgetModel(const KelmZoneController& zone) : _zone(&zone) {}

bool ZoneRankWidgetModel::NextLevelIsRankUp() const {
    return _zone->Model().NextLevelIsTierUp();
}

// The model's tiers count from 0, so tier 2 is rank 3.
int ZoneRankWidgetModel::CurrentRank() const {
    return _zone->Model().Tier() + 1;
}

bool ZoneRankWidgetModel::IsRuinsZone() const {
    return _zone->Model().StaticModel().category == eZoneCategory::Ruins;
}

std::string ZoneRankWidgetModel::RankText(int rank) const {
    // For ruins, rank 1 reads as not built and rank 2 as built; from rank 3 on they use the
    // numbered text like other zones. A ruin at tier 0 thus shows not built as its rank and built
    // as the next one.
    if (IsRuinsZone() && rank <= 2)
        return Localization::Get(rank == 2 ? "UI_RUINS_BUILT" : "UI_RUINS_NOT_BUILT", "UI");
    return FormatPattern(Localization::Get("UI_RANK", "UI"), rank);
}

void ZoneRankWidget::Describe(Type<ZoneRankWidget>& type) {
    type.Field<&ZoneRankWidget::_normalContent>("normalContent");
    type.Field<&ZoneRankWidget::_currentRankText>("currentRankText");
    type.Field<&ZoneRankWidget::_rankUpContent>("rankUpContent");
    type.Field<&ZoneRankWidget::_currentRankUpText>("currentRankUpText");
    type.Field<&ZoneRankWidget::_nextRankUpText>("nextRankUpText");
}

void ZoneRankWidget::RefreshInternal() {
    // Exactly one of the two contents is active. The labels of both are filled regardless, so
    // neither holds an old rank when the contents swap.
    _normalContent->SetActive(!Model()->NextLevelIsRankUp());
    _rankUpContent->SetActive(Model()->NextLevelIsRankUp());
    _currentRankText->SetText(Model()->CurrentRankText());
    _currentRankUpText->SetText(Model()->CurrentRankText());
    _nextRankUpText->SetText(Model()->NextRankText());
}

ZoneAttributesWidgetModel::ZoneAttributesWidgetModel(const KelmZoneController& zone) : _zone(&zone) {}

bool ZoneAttributesWidgetModel::IsAtMaxLevel() const {
    return _zone->Model().IsAtMaxLevel();
}

void ZoneAttributesWidgetModel::SetColorData(Color positive, Color negative) {
    _possitiveDiffColor = positive;
    _negativeDiffColor = negative;
}

std::string ZoneAttributesWidgetModel::GetAttributesDescription() const {
    using Core::ColorExtensions::ToHex;
    using Core::PrettifierService::ToShortPrettyNumber;
    std::string text;
    for (const auto& attribute : _zone->Attributes().Attributes()) {
        const double value = attribute->Value();
        const double next = attribute->NextValue();
        // The adjacency range is left out, as the zone menu has a range row of its own. An
        // attribute that is 0 now and at the next level is dropped, but one that goes from 0 to 5
        // stays.
        if (attribute->Id() == AttributeUtils::ADJACENCY_RANGE || (value == 0 && next == 0))
            continue;
        const std::string format = LocalizationUtils::GetAttributeDescription(attribute->Id());
        text +=
            fmt::format("<color={}>{} ", ToHex(Color{1, 1, 1}), FormatPattern(format, ToShortPrettyNumber(value, 2)));
        // The change is rounded to a whole number before it is tested, so 10 to 10.4 shows no
        // change and 10 to 12.6 counts as 3.
        if (const float gain = std::nearbyint(static_cast<float>(next - value)); gain != 0)
            text += fmt::format("<color={}>+ {}", ToHex(gain > 0 ? _possitiveDiffColor : _negativeDiffColor),
                                ToShortPrettyNumber(gain, 2));
    }
    return text;
}

void ZoneAttributesWidget::Describe(Type<ZoneAttributesWidget>& type) {
    type.Field<&ZoneAttributesWidget::_possitiveDiffColor>("possitiveDiffColor");
    type.Field<&ZoneAttributesWidget::_negativeDiffColor>("negativeDiffColor");
    type.Field<&ZoneAttributesWidget::_attributesDescription>("attributesDescription");
}

// Only passes the colours on; the text itself is written in RefreshInternal.
void ZoneAttributesWidget::SetDataInternal(const std::shared_ptr<ZoneAttributesWidgetModel>& model) {
    model->SetColorData(_possitiveDiffColor, _negativeDiffColor);
}

void ZoneAttributesWidget::RefreshInternal() {
    _attributesDescription->SetText(Model()->GetAttributesDescription());
}

void ZoneFeatureWidget::Describe(Type<ZoneFeatureWidget>& type) {
    type.Field<&ZoneFeatureWidget::_image>("image");
    type.Field<&ZoneFeatureWidget::_amountLabel>("amountLabel");
    type.Inject<&ZoneFeatureWidget::_featuresUseCases>();
}

void ZoneFeatureWidget::SetDataInternal(const ZoneFeatureWidgetModel& model) {
    _image->SetSprite(_featuresUseCases->GetFeatureIcon(model.featureType));
    // A count appears from two cells up: 1 leaves the label blank, 3 gives x3.
    _amountLabel->SetText(model.totalCellsExploited < 2 ? "" : fmt::format("x{}", model.totalCellsExploited));
}

} // namespace Velkaro::Kelm
