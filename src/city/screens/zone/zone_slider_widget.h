#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/state_widgets.h"

namespace Velkaro::Kelm {

VELKARO_ENUM(eZoneSliderState, BUILDING, UPGRADING, LEVELING, RANKUPREADY, MAX);

/// Where a zone stands: in a running build, or among the levels of its tier.
class ZoneSliderWidgetModel {
public:
    using eState = eZoneSliderState;

    explicit ZoneSliderWidgetModel(const KelmZoneController& zone);

    /// What the next step brings.
    std::string LabelText() const;
    /// The time left, or "3/5".
    std::string SliderText() const;
    std::string MultiplierText() const;
    float SliderValue() const;
    eState State() const;
    bool HasMeaningfulMultiplier() const { return NextMultiplier() > 1; }
    /// Whole ones, as `SliderText` counts them.
    int SecondsLeft() const;

private:
    float NextMultiplier() const;

    Ref<const KelmZoneController> _zone;
};

/// The bar in one state. A refresh slides it to its value.
class ZoneSliderBaseState : public Prototype::StateWidget<eZoneSliderState, std::shared_ptr<ZoneSliderWidgetModel>> {
public:
    static void Describe(Type<ZoneSliderBaseState>& type);

protected:
    void InitializeInternal() override;
    void RefreshInternal() override { UpdateBar(); }
    void SetDataInternal(const std::shared_ptr<ZoneSliderWidgetModel>&) override { UpdateBar(); }
    /// For each frame of a running build.
    void FollowBuild();

private:
    void UpdateBar();
    void WriteLabel();

    Ref<Label> _sliderLabel;
    Ref<Slider> _slider;
    int _shownSeconds = 0;
};

class ZoneSliderBuildingState final : public ZoneSliderBaseState {
public:
    eZoneSliderState State() const override { return eZoneSliderState::BUILDING; }

private:
    void TickInternal(float) override { FollowBuild(); }
};

/// A bar with the next tier's multiplier at its end.
class ZoneSliderMultiplierState : public ZoneSliderBaseState {
public:
    static void Describe(Type<ZoneSliderMultiplierState>& type);

protected:
    void RefreshInternal() override;

private:
    Ref<Label> _multiplierLabel;
};

class ZoneSliderUpgradingState final : public ZoneSliderMultiplierState {
public:
    static void Describe(Type<ZoneSliderUpgradingState>& type);

    eZoneSliderState State() const override { return eZoneSliderState::UPGRADING; }

private:
    void TickInternal(float) override { FollowBuild(); }
    void RefreshInternal() override;

    Ref<SceneObject> _multiplierContent;
};

class ZoneSliderLevelingState final : public ZoneSliderMultiplierState {
public:
    eZoneSliderState State() const override { return eZoneSliderState::LEVELING; }
};

class ZoneSliderRankUpReadyState final : public ZoneSliderMultiplierState {
public:
    eZoneSliderState State() const override { return eZoneSliderState::RANKUPREADY; }
};

class ZoneSliderMaxState final : public ZoneSliderMultiplierState {
public:
    eZoneSliderState State() const override { return eZoneSliderState::MAX; }
};

/// The level bar of the zone menu, with its caption.
class ZoneSliderWidget final : public Prototype::WidgetWithStates<eZoneSliderState, ZoneSliderBaseState,
                                                                  std::shared_ptr<ZoneSliderWidgetModel>> {
public:
    static void Describe(Type<ZoneSliderWidget>& type);

private:
    void RefreshInternal() override;
    void SetDataInternal(const std::shared_ptr<ZoneSliderWidgetModel>& model) override;
    eZoneSliderState GetCurrentState() const override { return Model()->State(); }

    Ref<Label> _labelText;
};

} // namespace Velkaro::Kelm
