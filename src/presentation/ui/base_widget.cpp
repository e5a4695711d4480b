/*
 * Gives widgets a common life cycle: the base orders the steps and derived classes fill in the
 * hooks.
 */
#include "presentation/ui/base_widget.h"

namespace Velkaro::Core {

void BaseWidget::Initialize() {
    _timeElapsed = 0;
    InitializeInternal();
    // Comes after the setup, so event handlers find an initialised widget; `Dispose` reverses the
    // order.
    SubscribeToEvents();
}

void BaseWidget::Dispose() {
    UnSubscribeToEvents();
    DisposeInternal();
}

void BaseWidget::SubscribeToEvents() {
    UnSubscribeToEvents();
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void BaseWidget::UnSubscribeToEvents() {
    if (std::exchange(_isSubscribedToEvents, false))
        UnSubscribeToEventsInternal();
}

void BaseWidget::Tick(float deltaTime) {
    _timeElapsed += deltaTime;
    TickInternal(deltaTime);
}

} // namespace Velkaro::Core
