#pragma once

#include "engine/scene/component.h"

#include <type_traits>
#include <vector>

namespace Velkaro::Prototype {

class BaseWidgetState;

/// A piece of a screen. It runs nothing by itself: its owner initialises, ticks, refreshes and disposes it.
class BaseWidget : public Component {
public:
    /// Also subscribes.
    virtual void Initialize();
    virtual void Dispose();
    /// Detaches first when already subscribed, so no listener is ever attached twice.
    virtual void SubscribeToEvents();
    virtual void UnSubscribeToEvents();
    virtual void Tick(float deltaTime);
    /// Switches the state pieces below it, and redraws.
    virtual void Refresh();

    /// Seconds ticked since `Initialize`.
    float TimeElapsed() const { return _timeElapsed; }
    void SetTimeElapsed(float seconds) { _timeElapsed = seconds; }

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void SubscribeToEventsInternal() {}
    virtual void UnSubscribeToEventsInternal() {}
    virtual void TickInternal(float /*deltaTime*/) {}
    virtual void RefreshInternal() {}

private:
    std::vector<Ref<BaseWidgetState>> _states;
    float _timeElapsed = 0;
    bool _isSubscribedToEvents = false;
};

/// A widget that shows a model and may report to a listener. `TModel` is the model as it is held:
/// `BaseWidgetOf<std::shared_ptr<QuestModel>, IQuestListener>`, `BaseWidgetOf<Ref<Zone>>`, `BaseWidgetOf<int>`.
template <class TModel, class TListener = void>
class BaseWidgetOf;

template <class TModel>
class BaseWidgetOf<TModel, void> : public BaseWidget {
public:
    const TModel& Model() const { return _model; }
    /// False until `SetData`, and for a handle that is none.
    bool HasModel() const {
        if constexpr (std::is_pointer_v<TModel> || requires { _model.operator->(); })
            return static_cast<bool>(_model);
        else
            return _isBound;
    }

    /// Does not refresh: a widget that wants to does so from `SetDataInternal`.
    virtual void SetData(TModel model) {
        _model = model;
        _isBound = true;
        SetDataInternal(model);
    }

    /// Does nothing without a model.
    void Refresh() override {
        if (HasModel())
            BaseWidget::Refresh();
    }

protected:
    virtual void SetDataInternal(const TModel& /*model*/) {}

private:
    TModel _model{};
    bool _isBound = false;
};

template <class TModel, class TListener>
class BaseWidgetOf : public BaseWidgetOf<TModel> {
public:
    const Ref<TListener>& Listener() const { return _listener; }

    virtual void SetListener(Ref<TListener> listener) {
        _listener = listener;
        SetListenerInternal(listener);
    }

protected:
    virtual void SetListenerInternal(const Ref<TListener>& /*listener*/) {}

private:
    Ref<TListener> _listener;
};

/// A piece of a widget that switches itself on or off whenever a widget above it refreshes.
class BaseWidgetState : public Component {
public:
    /// With nested widgets, `widget` can be any of those above.
    virtual bool ShouldBeActive(BaseWidget& widget) = 0;
    virtual void Refresh(BaseWidget& widget) = 0;

    void Activate();
    void Deactivate();
    void SubscribeToEvents();
    void UnSubscribeToEvents();

protected:
    virtual void ActivateInternal() {}
    virtual void DeactivateInternal() {}
    virtual void SubscribeToEventsInternal() {}
    virtual void UnSubscribeToEventsInternal() {}

private:
    bool _isSubscribedToEvents = false;
};

} // namespace Velkaro::Prototype
