#pragma once

#include "city/screens/build/zone_build_widget_model.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/widgets/state_widgets.h"
#include "modules/widgets/widget_pool.h"

namespace Velkaro::Kelm {

class ZoneBuildWidget;

class IZoneBuildWidgetEventsListener {
public:
    virtual ~IZoneBuildWidgetEventsListener() = default;

    virtual void OnZoneBuildClicked(ZoneBuildWidget& card) = 0;
};

/// What a zone's card shows in every state.
class ZoneBuildBaseState : public Prototype::StateWidget<eZoneBuildState, std::shared_ptr<ZoneBuildWidgetModel>,
                                                         IZoneBuildWidgetEventsListener> {
public:
    static void Describe(Type<ZoneBuildBaseState>& type);

protected:
    void RefreshInternal() override;

private:
    Ref<Label> _descriptionLabel;
    Ref<Image> _icon;
    Ref<Label> _buildingTime;
    Ref<Label> _priceLabel;
};

/// Says why the zone cannot be built.
class ZoneBuildLockedState final : public ZoneBuildBaseState {
public:
    static void Describe(Type<ZoneBuildLockedState>& type);

    eZoneBuildState State() const override { return eZoneBuildState::LOCKED; }

private:
    void RefreshInternal() override;

    Ref<Label> _blockedLabel;
};

/// Says how many there are, and how many there may be.
class ZoneBuildUnlockedState : public ZoneBuildBaseState {
public:
    static void Describe(Type<ZoneBuildUnlockedState>& type);

private:
    void RefreshInternal() override;

    Ref<Label> _maxAmountLabel;
};

class ZoneBuildNotEnoughMoneyState final : public ZoneBuildUnlockedState {
public:
    eZoneBuildState State() const override { return eZoneBuildState::NOTENOUGHMONEY; }
};

class ZoneBuildAvailableState final : public ZoneBuildUnlockedState {
public:
    eZoneBuildState State() const override { return eZoneBuildState::AVAILABLE; }
};

/// One zone's card in the build menu. Its look changes with a refresh; its button follows the city every frame.
class ZoneBuildWidget final
    : public Prototype::WidgetWithStates<eZoneBuildState, ZoneBuildBaseState, std::shared_ptr<ZoneBuildWidgetModel>,
                                         IZoneBuildWidgetEventsListener> {
public:
    static void Describe(Type<ZoneBuildWidget>& type);

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void RefreshInternal() override;
    void SetDataInternal(const std::shared_ptr<ZoneBuildWidgetModel>& model) override;
    eZoneBuildState GetCurrentState() const override { return Model()->State(); }
    void OnButtonClicked() { Listener()->OnZoneBuildClicked(*this); }

    Ref<Label> _title;
    Ref<Prototype::BuyButton> _button;
    /// The badge of a zone that was never built.
    Ref<SceneObject> _newTab;
};

class ZoneBuildWidgetPool final : public Prototype::WidgetPool<ZoneBuildWidget, std::shared_ptr<ZoneBuildWidgetModel>,
                                                               IZoneBuildWidgetEventsListener> {};

} // namespace Velkaro::Kelm
