#pragma once

#include "engine/scene/component.h"

namespace Velkaro::Core {

/// A small piece of interface that its owner initialises, ticks and disposes.
/// The unsubscribe hook runs once for each subscription.
class BaseWidget : public Component {
public:
    /// Also subscribes.
    void Initialize();
    virtual void Dispose();
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void Tick(float deltaTime);

    /// Seconds ticked since it was initialised.
    float TimeElapsed() const { return _timeElapsed; }

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void SubscribeToEventsInternal() {}
    virtual void UnSubscribeToEventsInternal() {}
    virtual void TickInternal(float /*deltaTime*/) {}

private:
    bool _isSubscribedToEvents = false;
    float _timeElapsed = 0;
};

} // namespace Velkaro::Core
