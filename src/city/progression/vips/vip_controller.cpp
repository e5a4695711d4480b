/*
 * Drives a visitor through a repeating cycle: DELAYED counts down, READY asks again until a visit
 * is allowed, ACTIVE counts down the stay, and Deactivate starts the next wait. Tick advances the
 * timers, while Claim and Dismiss cut in from outside. Subclasses supply the wait and the gift,
 * the data provider grants or refuses visits, and the events emitter hears of each change.
 */
#include "city/progression/vips/vip_controller.h"

#include "city/progression/vips/vips_services.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {
namespace {

constexpr float FallbackDelay = 5;

} // namespace

void BaseVipController::Describe(Type<BaseVipController>& type) {
    type.Inject<&BaseVipController::_eventsEmitter>();
    type.Inject<&BaseVipController::_dataProvider>();
}

bool BaseVipController::ShouldActivate() const {
    return _dataProvider->CanBeNotified() && _dataProvider->ShouldActivateWithID(Id()) && ShouldActivateInternal();
}

// A fraction, not a percentage: 30 seconds left of 120 gives 0.25. A limit of zero gives 0 instead
// of a division by zero.
float BaseVipController::ActiveTimeRemainingPercentage() const {
    const float maxActiveTime = MaxActiveTime();
    return maxActiveTime > 0 ? _remainingActiveTime / maxActiveTime : 0;
}

float BaseVipController::MaxActiveTime() const {
    return _dataProvider->MaxActiveTime();
}

void BaseVipController::Initialize() {
    EnterDelay();
    InitializeInternal();
}

void BaseVipController::Tick(float deltaTime) {
    switch (_state) {
    // A visitor allowed in at the end of the wait goes straight to ACTIVE without passing through
    // READY.
    case eVipState::DELAYED:
        _activateRemainingTime -= deltaTime;
        if (_activateRemainingTime <= 0)
            ShouldActivate() ? Activate() : Ready();
        break;
    case eVipState::READY:
        if (IsCheckDue(deltaTime) && ShouldActivate())
            Activate();
        break;
    case eVipState::ACTIVE: TickActive(deltaTime); break;
    case eVipState::INACTIVE: break;
    }
}

void BaseVipController::Calculate() {
    Guarded([this] { CalculateInternal(); });
}

// There is no test of the state, so a claim made while waiting also restarts the wait.
void BaseVipController::Claim() {
    Guarded([this] { ClaimInternal(); });
    Deactivate();
}

// Listeners hear of the dismissal last, when the state is DELAYED again and the new wait is
// already set.
void BaseVipController::Dismiss() {
    Deactivate();
    _eventsEmitter->OnVipDismissed(*this);
}

void BaseVipController::EnterDelay() {
    try {
        _activateRemainingTime = DelayInternal();
    } catch (const std::exception& error) {
        Log::Exception(error);
        Log::Error("#VIPS# something went wrong getting the Delay value, using fallback value");
        // Set before the event goes out, because the emitter reads Delay() for its message.
        _activateRemainingTime = FallbackDelay;
    }
    _state = eVipState::DELAYED;
    _eventsEmitter->OnVipDelayed(*this);
}

void BaseVipController::Ready() {
    _state = eVipState::READY;
    _eventsEmitter->OnVipReady(*this);
    _checkAgainRemainingTime = CHECK_AGAIN_TIME;
}

void BaseVipController::Activate() {
    _state = eVipState::ACTIVE;
    CalculateInternal();
    ActivateInternal();
    _eventsEmitter->OnVipActivated(*this);
    _checkAgainRemainingTime = CHECK_AGAIN_TIME;
    _remainingActiveTime = MaxActiveTime();
}

// INACTIVE lasts only while the event is handled, since EnterDelay moves on to DELAYED at once.
void BaseVipController::Deactivate() {
    _state = eVipState::INACTIVE;
    _eventsEmitter->OnVipDeactivated(*this);
    EnterDelay();
}

void BaseVipController::TickActive(float deltaTime) {
    _remainingActiveTime -= deltaTime;
    if (HasExceededMaximumActiveTime() || (IsCheckDue(deltaTime) && ShouldDeactivatePrematurely())) {
        // Unlike a dismissal, a timeout is announced while the state is still ACTIVE.
        _eventsEmitter->OnVipTimeout(*this);
        Deactivate();
    }
}

bool BaseVipController::IsCheckDue(float deltaTime) {
    _checkAgainRemainingTime -= deltaTime;
    if (_checkAgainRemainingTime > 0)
        return false;
    // Starts again from the full interval and drops any overshoot. With ticks of 0.4 the timer
    // goes 0.6, 0.2, -0.2, so the check falls due on the third tick, after 1.2 seconds.
    _checkAgainRemainingTime = CHECK_AGAIN_TIME;
    return true;
}

} // namespace Velkaro::Kelm
