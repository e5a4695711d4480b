/*
 * Declares the pieces of a trap: fixed numbers from the data table, the changing state of a placed
 * trap, the controller that drives it, and the strategies that act on a character. TrapsRepository
 * hands out the fixed record for a trap kind, TrapModel points at that record and adds the timers,
 * and TrapController owns a share of the model. The controller's strategies come from the factory,
 * and each gets the trap and the entity id passed in on activation. TrapsSystem shares ownership
 * of the controllers, while views are held only as plain pointers.
 */
#pragma once

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/installer.h"
#include "survival/economy/traps/traps_ports.h"

#include <memory>
#include <vector>

namespace Velkaro::Drovane {

// Forward declarations are enough because these types appear below only as Injected arguments;
// code that calls into them needs their full headers.
class CharacterAttributesUseCases;
class DrovaneGameStaticModel;
class ICharactersSystem;
class IComponentsSystem;
class IEffectsSystem;

/// A trap's record of the traps table; the strategies are named by their members.
class TrapStaticModel final : public ITrapStaticModel {
public:
    static void Describe(Type<TrapStaticModel>& type);

    const std::string& Id() const override { return id; }
    // The record keeps the names as text while callers work with enum values, so this getter is
    // not a plain field read. It returns by value: hold on to one result instead of calling it
    // repeatedly in a loop.
    std::vector<eTrapActivationStrategy> ActivationStrategies() const override;
    float PlayerDamage() const override { return _playerDamage; }
    float EnemyDamage() const override { return _enemyDamage; }
    float EffectRadius() const override { return _effectRadius; }
    float EffectDuration() const override { return _effectDuration; }
    float EffectValue() const override { return _effectValue; }
    // The full length of the wait. The part still to run is kept per trap in TrapModel, so traps
    // that share a record do not share a countdown.
    float RearmDuration() const override { return _rearmDuration; }
    float DisposeDuration() const override { return _disposeDuration; }

    std::string id;
    std::vector<std::string> _activationStrategies;
    // The numbers start at 0, so a record built without one of them reads as 0 rather than as an
    // undefined value.
    float _playerDamage = 0;
    float _enemyDamage = 0;
    float _effectRadius = 0;
    float _effectValue = 0;
    float _effectDuration = 0;
    float _rearmDuration = 0;
    float _disposeDuration = 0;
};

// The changing half of a trap. The setters are not part of ITrapModel, so code that sees the trap
// through ITrapController::Model can read this state but not change it.
class TrapModel final : public ITrapModel {
public:
    // The record is neither copied nor checked for null, and it must outlive this model, which
    // does not own it.
    TrapModel(std::string uniqueId, const ITrapStaticModel* staticModel)
        : _uniqueId(std::move(uniqueId)), _staticModel(staticModel) {}

    const ITrapStaticModel* StaticModel() const override { return _staticModel; }
    const std::string& UniqueId() const override { return _uniqueId; }
    bool CanActivate() const override { return _canActivate; }
    float RearmTimeLeft() const override { return _rearmTimeLeft; }
    float DisposeTimeLeft() const override { return _disposeTimeLeft; }

    // The setters are independent: bringing a timer to 0 does not make the trap ready, so the
    // caller has to set this flag as well.
    void SetCanActivate(bool canActivate) { _canActivate = canActivate; }
    void SetRearmTimeLeft(float time) { _rearmTimeLeft = time; }
    void SetDisposeTimeLeft(float time) { _disposeTimeLeft = time; }

private:
    std::string _uniqueId;
    const ITrapStaticModel* _staticModel;
    // A new trap starts unable to activate, and stays so until SetCanActivate(true) is called.
    bool _canActivate = false;
    float _rearmTimeLeft = 0;
    float _disposeTimeLeft = 0;
};

/// Fires its strategies when a character steps in, then counts down to its rearm or its removal.
class TrapController final : public Engine::Object, public ITrapController, public ITrapActivationReceiver {
public:
    static void Describe(Type<TrapController>& type);

    // The model must not be null, because Model() dereferences it without a check.
    explicit TrapController(std::shared_ptr<TrapModel> model) : _model(std::move(model)) {}

    const ITrapModel& Model() const override { return *_model; }
    // Null until a view has been assigned, so callers that may run before Initialize have to test
    // it.
    ITrapView* View() const override { return _view; }
    // The callback has the same shape as TrapsSystem::Remove: it takes one string and returns
    // nothing.
    void Initialize(ITrapView& view, std::function<void(const std::string&)> onShouldDispose) override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void Activate(int entityId) override;

private:
    Injected<ITrapActivationStrategyFactory> _activationStrategyFactory;
    std::shared_ptr<TrapModel> _model;
    std::function<void(const std::string&)> _onShouldDispose;
    std::vector<std::shared_ptr<ITrapActivationStrategy>> _activationStrategies;
    // Not owned: the view's lifetime is managed elsewhere, and this pointer does not extend it.
    ITrapView* _view = nullptr;
};

/// The controllers and views of the level's traps, by their unique ids.
class TrapsSystem final : public Engine::Object, public ITrapsSystem {
public:
    static void Describe(Type<TrapsSystem>& type);

    void Initialize() override;
    void Tick(float deltaTime) override;
    void Dispose() override;
    // The controller is returned as a shared pointer, so a caller that keeps it can hold the
    // controller alive after the map has dropped its entry.
    std::shared_ptr<ITrapController> Register(const std::string& uniqueId, ITrapView& view) override;
    void Remove(const std::string& uniqueId) override;
    void DespawnViews() override;

    // The two counts come from separate maps, so neither can be derived from the other.
    std::size_t TrapCount() const { return _traps.size(); }
    std::size_t ViewCount() const { return _views.size(); }
    std::shared_ptr<ITrapController> Find(const std::string& uniqueId) const;

private:
    Injected<IComponentsSystem> _componentsSystem;
    Injected<Container> _container;
    Injected<ITrapsRepository> _repository;
    Injected<ITrapsEventsEmitter> _eventsEmitter;
    Engine::OrderedMap<std::string, std::shared_ptr<ITrapController>> _traps;
    /// Those that a tick walks.
    std::vector<std::shared_ptr<ITrapController>> _ticking;
    // Plain pointers that do not keep a view alive, unlike the shared controllers above; an entry
    // must go before its view does.
    Engine::OrderedMap<std::string, ITrapView*> _views;
};

/// The records of the traps table of the game data.
class TrapsRepository final : public ITrapsRepository {
public:
    static void Describe(Type<TrapsRepository>& type);

    const ITrapStaticModel* GetStaticModel(eTrap trap) const override;

private:
    Injected<DrovaneGameStaticModel> _staticModel;
};

class TrapActivationStrategyFactory final : public ITrapActivationStrategyFactory {
public:
    static void Describe(Type<TrapActivationStrategyFactory>& type);

    // Takes the trap the strategies are for and returns shared pointers, which fit the
    // controller's own strategy list.
    std::vector<std::shared_ptr<ITrapActivationStrategy>>
    CreateTrapActivationStrategies(ITrapController& trap) override;

private:
    Injected<Container> _container;
};

class TrapsEventsEmitter final : public ITrapsEventsEmitter {
public:
    static void Describe(Type<TrapsEventsEmitter>&) {}
};

/// Damages the character that fired the trap.
class ActivationDamageStrategy final : public ITrapActivationStrategy {
public:
    static void Describe(Type<ActivationDamageStrategy>& type);

    void Activate(ITrapController& trap, int entityId) override;

private:
    Injected<ICharactersSystem> _charactersSystem;
    Injected<CharacterAttributesUseCases> _attributes;
};

/// Damages every player and enemy collider within the radius, once per collider.
class ActivationAreaDamageStrategy final : public ITrapActivationStrategy {
public:
    // Layers are found by these exact texts, so a layer renamed in the project has to be renamed
    // here too.
    static constexpr std::string_view ENEMY_LAYER = "Enemy";
    static constexpr std::string_view PLAYER_LAYER = "Player";

    static void Describe(Type<ActivationAreaDamageStrategy>& type);

    void Activate(ITrapController& trap, int entityId) override;

private:
    // No characters system is injected here, unlike in ActivationDamageStrategy, so the targets
    // cannot come from a lookup of the entity id there.
    Injected<CharacterAttributesUseCases> _attributes;
};

/// Slows the character that fired the trap: a speed boost below 1, for the effect's time.
class ActivationSlowDownStrategy final : public ITrapActivationStrategy {
public:
    static void Describe(Type<ActivationSlowDownStrategy>& type);

    void Activate(ITrapController& trap, int entityId) override;

private:
    Injected<IEffectsSystem> _effectsSystem;
};

class TrapsDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class TrapsServicesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

// Binds nothing: installing it leaves the container as it was.
class TrapsUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

// Of the four installers here, this is the one that RegisterTrapsTypes adds to the type registry.
class TrapsModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
