/*
 * Turns a zone's build or level progress into the text and fill of a bar with a caption. The model
 * reads the controller afresh on each call, and its `State()` picks the face that shows. A refresh
 * or new data writes the label and slides the bar to its value, while a running build is followed
 * frame by frame through `FollowBuild`. Both paths write through `WriteLabel`, which records the
 * second shown so that the per-frame path can skip needless text updates.
 */
#include "city/screens/zone/zone_slider_widget.h"

#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "kernel/format/time_texts.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Kelm {
namespace {

constexpr float SlideSeconds = 0.2f;

std::string Text(std::string_view key) {
    return Localization::Get(key, "UI");
}

} // namespace

ZoneSliderWidgetModel::ZoneSliderWidgetModel(const KelmZoneController& zone) : _zone(&zone) {}

std::string ZoneSliderWidgetModel::LabelText() const {
    switch (State()) {
    case eState::BUILDING: return Text("UI_BUILDING");
    case eState::UPGRADING: return Text("UI_UPGRADING");
    case eState::LEVELING:
        return FormatPattern(Text("UI_ZONE_LEVEL_IMPROVEMENT_DESC"),
                             _zone->KelmModel().KelmStaticModel().productionBonus);
    case eState::RANKUPREADY: return FormatPattern(Text("UI_ZONE_RANK_IMPROVEMENT_DESC"), NextMultiplier());
    case eState::MAX: break;
    }
    return Text("UI_MAX_LEVEL_DESC");
}

std::string ZoneSliderWidgetModel::SliderText() const {
    const ZoneModel& zone = _zone->Model();
    if (zone.IsBuilding())
        return "<sprite name=\"timer\">" + Core::ToShortReadableTime(zone.RemainingBuildingTime());
    // The right-hand number is one below `LevelToNextTier()`: level 3 with a value of 6 reads
    // "3/5".
    return zone.IsAtMaxLevel() ? Text("UI_MAX") : fmt::format("{}/{}", zone.Level(), zone.LevelToNextTier() - 1);
}

std::string ZoneSliderWidgetModel::MultiplierText() const {
    return _zone->Model().IsAtMaxLevel() ? Text("UI_MAX") : "x" + ToText(NextMultiplier());
}

float ZoneSliderWidgetModel::SliderValue() const {
    const ZoneModel& zone = _zone->Model();
    return zone.IsBuilding() ? zone.BuildingProgress() : zone.LevelingProgress();
}

ZoneSliderWidgetModel::eState ZoneSliderWidgetModel::State() const {
    const ZoneModel& zone = _zone->Model();
    if (zone.IsAtMaxLevel())
        return eState::MAX;
    // `IsBuilt()` tells an upgrade from a first build: a zone that already stands is UPGRADING, a
    // new one is BUILDING, whose face has no multiplier.
    if (zone.IsBuilding())
        return zone.IsBuilt() ? eState::UPGRADING : eState::BUILDING;
    return zone.NextLevelIsTierUp() ? eState::RANKUPREADY : eState::LEVELING;
}

int ZoneSliderWidgetModel::SecondsLeft() const {
    // The cast drops the fraction, so 12.9 and 12.1 seconds both give 12, and `FollowBuild` leaves
    // the label alone between them.
    return static_cast<int>(_zone->Model().RemainingBuildingTime());
}

float ZoneSliderWidgetModel::NextMultiplier() const {
    const ZoneModel& zone = _zone->Model();
    // At the highest tier `Tier() + 1` may lie past the end of the list, so the entry is not
    // indexed directly.
    return Core::ArrayUtils::SafeGet(zone.StaticModel().multiplierByTier, zone.Tier() + 1);
}

void ZoneSliderBaseState::Describe(Type<ZoneSliderBaseState>& type) {
    type.Field<&ZoneSliderBaseState::_sliderLabel>("sliderLabel");
    type.Field<&ZoneSliderBaseState::_slider>("slider");
}

void ZoneSliderBaseState::InitializeInternal() {
    // The first update then slides up from an empty bar.
    _slider->SetValue(0);
}

void ZoneSliderBaseState::FollowBuild() {
    if (Model()->SecondsLeft() != _shownSeconds)
        WriteLabel();
    // Set directly and not tweened: this runs each frame, and a slide restarted every frame would
    // never reach its end.
    _slider->SetValue(Model()->SliderValue());
}

void ZoneSliderBaseState::UpdateBar() {
    WriteLabel();
    // Ends a slide still in progress, so that two tweens don't pull the slider towards different
    // values when updates come less than 0.2 seconds apart.
    Tweens::Kill(*_slider);
    Tweens::SliderValue(*_slider, Model()->SliderValue(), SlideSeconds);
}

void ZoneSliderBaseState::WriteLabel() {
    _shownSeconds = Model()->SecondsLeft();
    _sliderLabel->SetText(Model()->SliderText());
}

void ZoneSliderMultiplierState::Describe(Type<ZoneSliderMultiplierState>& type) {
    type.Base<ZoneSliderBaseState>();
    type.Field<&ZoneSliderMultiplierState::_multiplierLabel>("multiplierLabel");
}

void ZoneSliderMultiplierState::RefreshInternal() {
    ZoneSliderBaseState::RefreshInternal();
    _multiplierLabel->SetText(Model()->MultiplierText());
}

void ZoneSliderUpgradingState::Describe(Type<ZoneSliderUpgradingState>& type) {
    type.Base<ZoneSliderMultiplierState>();
    type.Field<&ZoneSliderUpgradingState::_multiplierContent>("multiplierContent");
}

void ZoneSliderUpgradingState::RefreshInternal() {
    ZoneSliderMultiplierState::RefreshInternal();
    // A next multiplier of 1 or less brings no gain, so its part of the bar is hidden; at 1.5 it
    // shows.
    _multiplierContent->SetActive(Model()->HasMeaningfulMultiplier());
}

void ZoneSliderWidget::Describe(Type<ZoneSliderWidget>& type) {
    type.Field<&ZoneSliderWidget::_labelText>("labelText");
}

void ZoneSliderWidget::RefreshInternal() {
    WidgetWithStates::RefreshInternal();
    _labelText->SetText(Model()->LabelText());
}

void ZoneSliderWidget::SetDataInternal(const std::shared_ptr<ZoneSliderWidgetModel>& model) {
    WidgetWithStates::SetDataInternal(model);
    _labelText->SetText(model->LabelText());
}

} // namespace Velkaro::Kelm
