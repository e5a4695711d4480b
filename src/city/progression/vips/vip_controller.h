#pragma once

#include "engine/container/injected.h"
#include "engine/core/enum.h"
#include "engine/core/object.h"

namespace Velkaro::Kelm {

class IVipsDataProvider;
class IVipsEventsEmitter;

/// `READY` has waited out its delay, but may not appear yet.
VELKARO_ENUM(eVipState, DELAYED, READY, ACTIVE, INACTIVE);

/// A visitor who comes again and again with a gift, and stays for a while. Times are seconds.
class IVipController : public Object {
public:
    virtual std::string Id() const = 0;
    virtual eVipState State() const = 0;
    /// What is left of the wait.
    virtual float Delay() const = 0;
    virtual double Amount() const = 0;
    virtual bool IsClaimable() const = 0;
    virtual bool ShouldActivate() const = 0;
    virtual bool ShouldDeactivatePrematurely() const = 0;
    /// From 1 on arrival down to 0.
    virtual float ActiveTimeRemainingPercentage() const = 0;
    virtual float RemainingActiveTime() const = 0;
    virtual float MaxActiveTime() const = 0;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    /// Draws the gift anew.
    virtual void Calculate() = 0;
    virtual bool HasExceededMaximumActiveTime() const = 0;
    /// Pays in any state, as a video may outlast the visit.
    virtual void Claim() = 0;
    virtual void Dismiss() = 0;
};

/// The cycle of waiting, visiting and leaving. A subclass says how long to wait and what the gift is.
class BaseVipController : public IVipController {
public:
    static void Describe(Type<BaseVipController>& type);

    static constexpr float CHECK_AGAIN_TIME = 1;

    eVipState State() const override { return _state; }
    float Delay() const override { return _activateRemainingTime; }
    double Amount() const override { return _amount; }
    bool IsClaimable() const override { return true; }
    bool ShouldActivate() const override;
    float ActiveTimeRemainingPercentage() const override;
    float RemainingActiveTime() const override { return _remainingActiveTime; }
    float MaxActiveTime() const override;

    void Initialize() override;
    void Dispose() override { DisposeInternal(); }
    void Tick(float deltaTime) override;
    void Calculate() override;
    bool HasExceededMaximumActiveTime() const override { return _remainingActiveTime <= 0; }
    void Claim() override;
    void Dismiss() override;

protected:
    void SetAmount(double amount) { _amount = amount; }

    virtual bool ShouldActivateInternal() const = 0;
    virtual float DelayInternal() = 0;
    virtual void DisposeInternal() {}
    virtual void InitializeInternal() {}
    virtual void ActivateInternal() {}
    virtual void ClaimInternal() = 0;
    virtual void CalculateInternal() = 0;

private:
    void EnterDelay();
    void Ready();
    void Activate();
    void Deactivate();
    void TickActive(float deltaTime);
    /// True once a second.
    bool IsCheckDue(float deltaTime);

    Injected<IVipsEventsEmitter> _eventsEmitter;
    Injected<IVipsDataProvider> _dataProvider;
    float _activateRemainingTime = 0;
    float _remainingActiveTime = 0;
    float _checkAgainRemainingTime = 0;
    double _amount = 0;
    eVipState _state = eVipState::DELAYED;
};

} // namespace Velkaro::Kelm
