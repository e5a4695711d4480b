#pragma once

#include "kernel/singletons/singleton_behaviour.h"
#include "kernel/singletons/system_orders.h"

namespace Velkaro::Core {
class ISaveService;
}

namespace Velkaro::Prototype {
class IGlobalsSystem;
class IResourcesSystem;
class ValueCacheSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class ICampSystem;
class ICharactersSystem;
class IDrovaneTutorialSystem;
class IEffectsSystem;
class IGameStateSystem;
class IGoalsService;
class ILevelsSystem;
class ILivesSystem;
class IPriceAreaSystem;
class IRequirementsSystem;
class ISensorsSystem;
class IStreakSystem;
class ISurvivalScreens;
class ITrapsSystem;
class ITriggersSystem;

/// The root of the survival game. It initialises, ticks and disposes every system, each in a fixed order that the
/// systems rely on; gameplay advances only while a level is in play, no tutorial holds the game and the player lives.
class DrovaneGameSystem : public Core::SingletonBehaviour<DrovaneGameSystem> {
public:
    static void Describe(Type<DrovaneGameSystem>& type);

    /// The systems that the root drives, in the order of each call.
    static const Core::SystemOrders<DrovaneGameSystem> Orders;
    /// Ticked after the tutorials, while a level is in play.
    static const Core::SystemOrder<DrovaneGameSystem, Core::SystemCall::Tick> GameplayTick;

    void Initialize() override;
    /// Does nothing before `Initialize` or while paused.
    void Tick(float deltaTime) override;
    void FixedTick(float deltaTime);
    /// Does nothing unless initialised.
    void Dispose() override;

    /// Stops game time.
    void Pause();
    void Resume();
    bool IsInitialized() const { return _isInitialized; }
    bool IsPaused() const { return _isPaused; }

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    /// Leaves time running for what follows the game, which a restart may take away while it stands paused.
    void OnDestroy() override;
    /// Only once the save has been handed over: before, the systems hold defaults that would overwrite it.
    void SaveIfRunning();

    Injected<Core::ISaveService> _saveService;
    Injected<ISurvivalScreens> _uiSystem;
    Injected<IGameStateSystem> _gameStateSystem;
    Injected<ICampSystem> _campSystem;
    Injected<ILevelsSystem> _levelsSystem;
    Injected<ISensorsSystem> _sensorsSystem;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IRequirementsSystem> _requirementsSystem;
    Injected<IPriceAreaSystem> _priceAreasSystem;
    Injected<IGoalsService> _goalsService;
    Injected<IEffectsSystem> _effectsSystem;
    Injected<ITriggersSystem> _triggersSystem;
    Injected<IStreakSystem> _streakSystem;
    Injected<ILivesSystem> _livesSystem;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    Injected<ITrapsSystem> _trapsSystem;
    Injected<IDrovaneTutorialSystem> _tutorialSystem;
    Injected<Prototype::ValueCacheSystem> _valueCacheSystem;
    bool _isInitialized = false;
    bool _isPaused = false;
    /// The pause that a menu had set when the app went to the background, given back when it returns.
    bool _wasPausedBeforeBackground = false;
    bool _isInBackground = false;
};

} // namespace Velkaro::Drovane
