#pragma once

#include "engine/container/injected.h"
#include "engine/core/signal.h"
#include "kernel/singletons/singleton.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

/// The economy's clock. At most one turn passes in a tick, and the time beyond it is carried over.
class TurnSystem : public Core::Singleton<TurnSystem> {
public:
    static void Describe(Type<TurnSystem>& type);

    static constexpr std::string_view TURN_DURATION_GLOBAL_KEY = "turn-duration";

    void Tick(float deltaTime) override;

    float TotalTurnDuration() const { return _totalTurnDuration; }
    void SetTotalTurnDuration(float seconds) { _totalTurnDuration = seconds; }
    float TimePassedThisTurn() const { return _timePassedThisTurn; }
    void SetTimePassedThisTurn(float seconds) { _timePassedThisTurn = seconds; }

    /// `Initialize` drops every listener.
    Signal<> OnTurnPassed;

private:
    void InitializeInternal() override;

    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    float _totalTurnDuration = 0;
    float _timePassedThisTurn = 0;
};

} // namespace Velkaro::Kelm
