/*
 * Runs widgets and their state pieces through fixed steps that call the virtual Internal hooks,
 * with a flag in each to pair subscribing with unsubscribing. Refresh switches the pieces that
 * Initialize has gathered, then redraws the widget.
 */
#include "modules/widgets/base_widget.h"

namespace Velkaro::Prototype {

void BaseWidget::Initialize() {
    _timeElapsed = 0;
    // Deactivate switches a piece's whole object off, so a search without inactive ones would miss
    // the hidden pieces.
    const auto states = Owner().GetComponentsInChildren<BaseWidgetState>(Search::IncludeInactive);
    _states.assign(states.begin(), states.end());
    InitializeInternal();
    BaseWidget::SubscribeToEvents();
}

void BaseWidget::Dispose() {
    BaseWidget::UnSubscribeToEvents();
    DisposeInternal();
}

void BaseWidget::SubscribeToEvents() {
    BaseWidget::UnSubscribeToEvents();
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void BaseWidget::UnSubscribeToEvents() {
    if (!_isSubscribedToEvents)
        return;
    UnSubscribeToEventsInternal();
    _isSubscribedToEvents = false;
}

void BaseWidget::Tick(float deltaTime) {
    _timeElapsed += deltaTime;
    TickInternal(deltaTime);
}

void BaseWidget::Refresh() {
    // Goes through a copy, as a hook may initialise this widget again and replace the list.
    for (const Ref<BaseWidgetState>& state : std::vector(_states)) {
        if (!state)
            continue;
        if (state->ShouldBeActive(*this)) {
            state->Activate();
            state->Refresh(*this);
        } else {
            state->Deactivate();
        }
    }
    RefreshInternal();
}

// Runs at each refresh that finds the piece wanted, also when it is already on, so
// ActivateInternal must bear repeating.
void BaseWidgetState::Activate() {
    Owner().SetActive(true);
    ActivateInternal();
    SubscribeToEvents();
}

void BaseWidgetState::Deactivate() {
    UnSubscribeToEvents();
    DeactivateInternal();
    Owner().SetActive(false);
}

void BaseWidgetState::SubscribeToEvents() {
    UnSubscribeToEvents();
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void BaseWidgetState::UnSubscribeToEvents() {
    if (!_isSubscribedToEvents)
        return;
    UnSubscribeToEventsInternal();
    _isSubscribedToEvents = false;
}

} // namespace Velkaro::Prototype
