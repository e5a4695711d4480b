/*
 * Declares the action button of the zone menu as a widget with one face per state.
 * `ZoneMenuActionButtonWidget` picks the face from the model's `State()`, and the faces work on
 * that model through a shared pointer. Clickable faces inherit the handling of their button, and
 * those with a price add its display on top. Clicks leave through the listener interface, which
 * `ZoneMenu` implements.
 */
#pragma once

#include "city/simulation/zones/kelm_zone_model.h"
#include "engine/container/injected.h"
#include "modules/fwd.h"
#include "modules/widgets/state_widgets.h"

namespace Velkaro::Kelm {

// Serves both as the model's answer and as the key of each face, so a new value needs a branch in
// the model's `State()` and a face that returns it.
VELKARO_ENUM(eZoneActionState, LEVELUP, RANKUP, BUILDING, SEARCH, MAX);

class InnovationsUseCases;

/// What can be done next with a zone, and at what price.
class ZoneMenuActionButtonWidgetModel {
public:
    static void Describe(Type<ZoneMenuActionButtonWidgetModel>& type);

    using eState = eZoneActionState;

    // Keeps a reference to the controller and copies nothing from the zone, so the answers follow
    // the zone as it changes.
    explicit ZoneMenuActionButtonWidgetModel(const KelmZoneController& zone);

    eState State() const;
    /// While the zone is building, the price of finishing at once.
    ZonePrices LevelUpPrice() const;
    // Worked out from the time left at the moment of the call, so two calls during one build can
    // differ.
    double GemsToFinish() const;
    /// Whether the next step is a new rank that is locked.
    bool ShouldButtonBeDisabled() const;

private:
    Injected<Prototype::ResourcesUseCases> _resourcesUseCases;
    Injected<KelmZonesUseCases> _zonesUseCases;
    Ref<const KelmZoneController> _zone;
    Injected<InnovationsUseCases> _innovationsUseCases;
};

class IZoneMenuActionButtonWidgetEventsListener {
public:
    virtual ~IZoneMenuActionButtonWidgetEventsListener() = default;

    virtual void OnFinishBuildingButtonClicked() = 0;
    // `ZoneMenu` answers this and the rank-up click with the same purchase, but a listener can
    // tell the two apart.
    virtual void OnLevelUpButtonClicked() = 0;
    virtual void OnRankUpButtonClicked() = 0;
    virtual void OnSearchButtonClicked() = 0;
};

/// One face of the action button.
class ZoneMenuActionButtonBaseState
    : public Prototype::StateWidget<eZoneActionState, std::shared_ptr<ZoneMenuActionButtonWidgetModel>,
                                    IZoneMenuActionButtonWidgetEventsListener> {};

/// A face with a button, which it takes through its own life cycle.
class ZoneMenuActionButtonClickableState : public ZoneMenuActionButtonBaseState {
protected:
    // The base calls this at each step of its life cycle, `DisposeInternal` included, so it has to
    // return the same live button from initialization to disposal.
    virtual Prototype::BasicButton& GetButton() const = 0;
    // Reached only when there is a listener, as `OnClicked` tests for one first.
    virtual void Report(IZoneMenuActionButtonWidgetEventsListener& listener) const = 0;

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void RefreshInternal() override;

private:
    void OnClicked();
};

/// A face whose button shows the price.
class ZoneMenuActionButtonBuyState : public ZoneMenuActionButtonClickableState {
public:
    static void Describe(Type<ZoneMenuActionButtonBuyState>& type);

protected:
    Prototype::BasicButton& GetButton() const override;
    void RefreshInternal() override;
    // New data sets the price at once, without waiting for a refresh.
    void SetDataInternal(const std::shared_ptr<ZoneMenuActionButtonWidgetModel>&) override { UpdatePrice(); }
    void UpdatePrice();

private:
    Ref<Prototype::BuyButton> _buyButton;
};

class ZoneMenuActionButtonLevelUpState final : public ZoneMenuActionButtonBuyState {
public:
    eZoneActionState State() const override { return eZoneActionState::LEVELUP; }

private:
    void Report(IZoneMenuActionButtonWidgetEventsListener& listener) const override {
        listener.OnLevelUpButtonClicked();
    }
};

class ZoneMenuActionButtonRankUpState final : public ZoneMenuActionButtonBuyState {
public:
    eZoneActionState State() const override { return eZoneActionState::RANKUP; }

private:
    void Report(IZoneMenuActionButtonWidgetEventsListener& listener) const override {
        listener.OnRankUpButtonClicked();
    }
    void TickInternal(float deltaTime) override;
};

/// Its price falls with the time that is left.
class ZoneMenuActionButtonBuildingState final : public ZoneMenuActionButtonBuyState {
public:
    eZoneActionState State() const override { return eZoneActionState::BUILDING; }

private:
    void Report(IZoneMenuActionButtonWidgetEventsListener& listener) const override {
        listener.OnFinishBuildingButtonClicked();
    }
    void TickInternal(float deltaTime) override;

    // The gem cost last compared in the tick. It starts at 0, so the first tick with any other
    // cost writes the price.
    double _shownGems = 0;
};

/// Leads to the innovation that caps the zone.
class ZoneMenuActionButtonSearchState final : public ZoneMenuActionButtonClickableState {
public:
    static void Describe(Type<ZoneMenuActionButtonSearchState>& type);

    eZoneActionState State() const override { return eZoneActionState::SEARCH; }

private:
    Prototype::BasicButton& GetButton() const override;
    void Report(IZoneMenuActionButtonWidgetEventsListener& listener) const override {
        listener.OnSearchButtonClicked();
    }

    Ref<Prototype::BasicButton> _searchButton;
};

// Has neither button nor price, so it derives from the base that knows nothing of clicks.
class ZoneMenuActionButtonMaxState final : public ZoneMenuActionButtonBaseState {
public:
    eZoneActionState State() const override { return eZoneActionState::MAX; }
};

/// The one big button of the zone menu.
class ZoneMenuActionButtonWidget final
    : public Prototype::WidgetWithStates<eZoneActionState, ZoneMenuActionButtonBaseState,
                                         std::shared_ptr<ZoneMenuActionButtonWidgetModel>,
                                         IZoneMenuActionButtonWidgetEventsListener> {
private:
    // Asks the model each time, so the answer moves with the zone, for instance from RANKUP to
    // BUILDING once a build begins.
    eZoneActionState GetCurrentState() const override { return Model()->State(); }
};

} // namespace Velkaro::Kelm
