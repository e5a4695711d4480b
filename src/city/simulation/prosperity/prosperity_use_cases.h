#pragma once

#include "engine/container/injected.h"
#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "kernel/singletons/singleton.h"
#include "presentation/fwd.h"

#include <vector>

namespace Velkaro::Kelm {

class FlyingRewardsService;
class ProsperitySystem;
class UISystem;

/// Offers and pays the levels' rewards, one level at a time and in order.
class ProsperityUseCases : public Core::Singleton<ProsperityUseCases> {
public:
    static void Describe(Type<ProsperityUseCases>& type);

    bool CanClaimProsperityRewards() const;
    /// When nothing is due or a tutorial runs, it calls `onComplete` at once and gives false.
    bool TryShowProsperityRewardsMenu(Action<> onComplete = {});
    /// Each reward flies from its origin, or else from the zero point, and calls `onComplete` when it lands.
    void ClaimProsperityLevelRewards(int level, const std::vector<Vec2>& origins, Action<> onComplete = {});

private:
    Injected<Core::ITutorialsSystem> _tutorialsSystem;
    Injected<ProsperitySystem> _prosperitySystem;
    Injected<UISystem> _uiSystem;
    Injected<FlyingRewardsService> _flyingRewardsService;
};

class GAAnalyticsUseCases;
class GameSystem;

class ProsperityEventsEmitter : public Core::Singleton<ProsperityEventsEmitter> {
public:
    static void Describe(Type<ProsperityEventsEmitter>& type);

    void OnProsperityLeveledUp(int currentLevel);

private:
    Injected<GameSystem> _gameSystem;
    Injected<ProsperityUseCases> _prosperityUseCases;
    Injected<GAAnalyticsUseCases> _gaAnalyticsUseCases;
};

} // namespace Velkaro::Kelm
