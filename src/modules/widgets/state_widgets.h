#pragma once

#include "engine/core/enum.h"
#include "modules/widgets/base_widget.h"

#include <optional>

namespace Velkaro::Prototype {

/// A state widget without its types.
class IStateWidget {
public:
    virtual ~IStateWidget() = default;

    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}

private:
    friend class StateSwitch;

    virtual int StateValue() const = 0;
};

/// The look of a `WidgetWithStates` in one of its states. It shares that widget's model and listener.
template <class TState, class TModel, class TListener = void>
class StateWidget : public BaseWidgetOf<TModel, TListener>, public IStateWidget {
public:
    virtual TState State() const = 0;

private:
    int StateValue() const final { return static_cast<int>(State()); }
};

/// Shows one of a set of state widgets: all of `WidgetWithStates` that does not depend on its types.
class StateSwitch {
public:
    void Initialize(std::vector<Ref<BaseWidget>> stateWidgets);
    void Dispose();
    void Tick(float deltaTime) const;

    /// Switches to the first widget of that state, or refreshes it if it is shown already. True after a switch.
    bool SetState(const Component& host, int state, const EnumTable& names);
    const Ref<BaseWidget>& Current() const { return _currentState; }
    void Reset() { _currentState = nullptr; }
    /// Throws before `Initialize`.
    const std::vector<Ref<BaseWidget>>& Widgets(const Component& host) const;

private:
    void SwitchState(const Ref<BaseWidget>& next);
    void SetWidgetsActivation();

    std::optional<std::vector<Ref<BaseWidget>>> _stateWidgets;
    Ref<BaseWidget> _currentState;
};

/// What `WidgetWithStates` is with and without a listener.
template <class TState, class TStateWidget, class TModel, class TListener>
class WidgetWithStatesBase : public BaseWidgetOf<TModel, TListener> {
public:
    /// Null until the first refresh, and again after the object was deactivated.
    TStateWidget* CurrentState() const { return static_cast<TStateWidget*>(_switch.Current().Get()); }

    void SetState(TState newState) {
        TStateWidget* previous = CurrentState();
        if (_switch.SetState(*this, static_cast<int>(newState), EnumTableOf<TState>()))
            OnStateChanged(previous, CurrentState());
    }
    void RefreshCurrentState() { _switch.Current()->Refresh(); }
    void ResetState() { _switch.Reset(); }
    void OnStateChanged(TStateWidget* previous, TStateWidget* current) { OnStateChangedInternal(previous, current); }

protected:
    virtual TState GetCurrentState() const = 0;
    virtual void OnStateChangedInternal(TStateWidget* /*previousState*/, TStateWidget* /*currentState*/) {}

    // Whoever overrides one of these calls it too.
    void InitializeInternal() override {
        const auto found = this->Owner().template GetComponentsInChildren<TStateWidget>(Search::IncludeInactive);
        _switch.Initialize({found.begin(), found.end()});
    }
    void DisposeInternal() override { _switch.Dispose(); }
    void TickInternal(float deltaTime) override { _switch.Tick(deltaTime); }
    void RefreshInternal() override { SetState(GetCurrentState()); }
    void SetDataInternal(const TModel& model) override {
        for (const Ref<BaseWidget>& widget : _switch.Widgets(*this))
            static_cast<TStateWidget&>(*widget).SetData(model);
    }
    void OnDisable() override { ResetState(); }

    StateSwitch _switch;
};

/// A widget that shows exactly one of the `TStateWidget`s below it: the one for `GetCurrentState`. `TState` is a
/// `VELKARO_ENUM`. Initialise it before giving it a model or a listener.
template <class TState, class TStateWidget, class TModel, class TListener = void>
class WidgetWithStates : public WidgetWithStatesBase<TState, TStateWidget, TModel, TListener> {
public:
    void SetListener(Ref<TListener> listener) override {
        for (const Ref<BaseWidget>& widget : this->_switch.Widgets(*this))
            static_cast<TStateWidget&>(*widget).SetListener(listener);
        BaseWidgetOf<TModel, TListener>::SetListener(listener);
    }
};

template <class TState, class TStateWidget, class TModel>
class WidgetWithStates<TState, TStateWidget, TModel, void>
    : public WidgetWithStatesBase<TState, TStateWidget, TModel, void> {};

} // namespace Velkaro::Prototype
