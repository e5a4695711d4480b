#pragma once

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "presentation/ui/base_widget.h"

#include <vector>

namespace Velkaro::Drovane {

/// One look of a `WidgetWithStates`, standing for one value of its enumeration.
template <class T>
class WidgetState : public Core::BaseWidget {
public:
    static void Describe(Type<WidgetState>& type) { type.template Field<&WidgetState::_state>("state"); }

    T State() const { return _state; }

private:
    T _state{};
};

/// Shows exactly one of its child looks, the first for the value that `SelectState` chooses, and switches when that
/// value changes. A child is subscribed only while it shows.
template <class T>
class WidgetWithStates : public Core::BaseWidget {
public:
    void Refresh() {
        const T selected = SelectState();
        if (selected != CurrentState)
            ChangeToState(selected);
    }

    /// Switches even to the state shown, running its hooks again. A state without a child logs and changes nothing.
    void ChangeToState(T state) {
        WidgetState<T>* found = FindWidgetState(state);
        if (!found) {
            Log::Error("#Debug# Unable to change to state {}. No widget found for that state.", EnumName(state));
            return;
        }
        const T previous = CurrentState;
        for (WidgetState<T>* child : WidgetStates) {
            if (child->State() == CurrentState)
                OnExitState(CurrentState);
            HideWidgetState(*child);
        }
        ShowWidgetState(*found);
        CurrentState = state;
        OnEnterState(state);
        OnStateChanged(previous, state);
    }

    WidgetState<T>* CurrentWidgetState() const { return FindWidgetState(CurrentState); }
    template <class TWidget>
    TWidget* GetCurrentWidgetState() const {
        return dynamic_cast<TWidget*>(CurrentWidgetState());
    }
    WidgetState<T>* FindWidgetState(T state) const {
        for (WidgetState<T>* child : WidgetStates)
            if (child->State() == state)
                return child;
        return nullptr;
    }
    static void ShowWidgetState(WidgetState<T>& child) {
        child.Owner().SetActive(true);
        child.SubscribeToEvents();
    }
    static void HideWidgetState(WidgetState<T>& child) {
        child.Owner().SetActive(false);
        child.UnSubscribeToEvents();
    }

    T CurrentState{};
    std::vector<WidgetState<T>*> WidgetStates;

protected:
    void InitializeInternal() override {
        WidgetStates = Owner().template GetComponentsInChildren<WidgetState<T>>(Search::IncludeInactive);
        for (WidgetState<T>* child : WidgetStates) {
            child->Initialize();
            HideWidgetState(*child);
        }
        ChangeToState(T{});
    }
    void DisposeInternal() override {
        for (WidgetState<T>* child : WidgetStates)
            child->Dispose();
        WidgetStates.clear();
    }

    virtual T SelectState() = 0;
    virtual void OnStateChanged(T /*previousState*/, T /*newState*/) {}
    virtual void OnEnterState(T /*state*/) {}
    virtual void OnExitState(T /*state*/) {}
};

} // namespace Velkaro::Drovane
