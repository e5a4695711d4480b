/*
 * Runs the placed traps, from registration through firing to rearming or removal. TrapsSystem
 * pairs each view with a TrapController, whose strategies come from the factory according to the
 * trap's record. A character's step reaches the controller's Activate, which runs the strategies,
 * fires the view and starts a countdown that Tick brings to its end. A trap that does not rearm
 * asks the system to remove it through a callback. Controllers and views sit in separate maps
 * under the same id, and the views stay listed until DespawnViews.
 */
#include "survival/economy/traps/traps_system.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/core/scratch_list.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/effects/effect_type.h"
#include "survival/world/components/components_system.h"
#include "survival/world/root/drovane_game_static_model.h"

#include <stdexcept>

namespace Velkaro::Drovane {

void TrapStaticModel::Describe(Type<TrapStaticModel>& type) {
    type.Field<&TrapStaticModel::id>("id");
    type.Field<&TrapStaticModel::_activationStrategies>("activation_strategies");
    type.Field<&TrapStaticModel::_playerDamage>("player_damage");
    type.Field<&TrapStaticModel::_enemyDamage>("enemy_damage");
    type.Field<&TrapStaticModel::_effectRadius>("effect_radius");
    type.Field<&TrapStaticModel::_effectValue>("effect_value");
    type.Field<&TrapStaticModel::_effectDuration>("effect_duration");
    type.Field<&TrapStaticModel::_rearmDuration>("rearm_duration");
    type.Field<&TrapStaticModel::_disposeDuration>("dispose_duration");
}

std::vector<eTrapActivationStrategy> TrapStaticModel::ActivationStrategies() const {
    std::vector<eTrapActivationStrategy> strategies;
    // Order and repeats survive: "DAMAGE", "FOO", "DAMAGE" gives two DAMAGE entries, and such a
    // trap hurts twice per firing.
    for (const std::string& name : _activationStrategies)
        if (const std::optional<eTrapActivationStrategy> strategy = ParseEnum<eTrapActivationStrategy>(name))
            strategies.push_back(*strategy);
    return strategies;
}

// The controller.

void TrapController::Describe(Type<TrapController>& type) {
    type.Inject<&TrapController::_activationStrategyFactory>();
}

// Arming comes last, when the view, the callback and the strategies are all in place. The factory
// reads the record through this controller's model, so the model has to be there before the call.
void TrapController::Initialize(ITrapView& view, std::function<void(const std::string&)> onShouldDispose) {
    _view = &view;
    view.SetTrapActivationReceiver(this);
    _onShouldDispose = std::move(onShouldDispose);
    _activationStrategies = _activationStrategyFactory->CreateTrapActivationStrategies(*this);
    _model->SetCanActivate(true);
}

void TrapController::Dispose() {
    // The view may outlive its controller: it must not call into a dead one.
    if (_view)
        _view->SetTrapActivationReceiver(nullptr);
    _view = nullptr;
    _activationStrategies.clear();
    // A late Activate on the unarmed model returns at its first check.
    _model->SetCanActivate(false);
}

void TrapController::Activate(int entityId) {
    if (!_model->CanActivate())
        return;
    // Over a copy, in a list that keeps its room: a strategy may change the trap.
    ScratchList<std::shared_ptr<ITrapActivationStrategy>> strategies;
    strategies->assign(_activationStrategies.begin(), _activationStrategies.end());
    for (const std::shared_ptr<ITrapActivationStrategy>& strategy : *strategies)
        strategy->Activate(*this, entityId);
    // Checked after the strategies have run, since one of them may have disposed this trap and so
    // cleared the view.
    if (_view)
        _view->Activate();
    _model->SetCanActivate(false);
    const ITrapStaticModel* data = _model->StaticModel();
    // A trap without a record counts as 0 for both durations and so asks to be removed at once.
    const float rearm = data ? data->RearmDuration() : 0;
    const float dispose = data ? data->DisposeDuration() : 0;
    // Rearming wins over removal: with a rearm of 5 and a dispose of 2, the trap rearms after 5
    // seconds and the 2 is never used. With 0 and 2 it is removed after 2 seconds.
    if (rearm > 0)
        _model->SetRearmTimeLeft(rearm);
    else if (dispose > 0)
        _model->SetDisposeTimeLeft(dispose);
    else if (_onShouldDispose) {
        // Copies: removing the trap may destroy this controller, and nothing here is touched after.
        const auto onShouldDispose = _onShouldDispose;
        onShouldDispose(std::string(_model->UniqueId()));
    }
}

// An armed trap has nothing to count. A fired one runs whichever countdown Activate started; a
// countdown at 0 is off.
void TrapController::Tick(float deltaTime) {
    if (_model->CanActivate())
        return;
    if (_model->RearmTimeLeft() > 0) {
        _model->SetRearmTimeLeft(_model->RearmTimeLeft() - deltaTime);
        if (_model->RearmTimeLeft() <= 0) {
            // Overshoot is dropped, not carried over: 0.1 left and a tick of 0.25 gives -0.15,
            // which becomes 0, and the trap is armed in that same tick.
            _model->SetRearmTimeLeft(0);
            _model->SetCanActivate(true);
            if (_view)
                _view->ResetTrap();
        }
    }
    if (_model->DisposeTimeLeft() > 0) {
        _model->SetDisposeTimeLeft(_model->DisposeTimeLeft() - deltaTime);
        if (_model->DisposeTimeLeft() <= 0) {
            _model->SetDisposeTimeLeft(0);
            if (_onShouldDispose) {
                // Copied for the same reason as in Activate. The call leads to
                // TrapsSystem::Remove, which disposes this controller before returning, so it
                // stays the last step here.
                const auto onShouldDispose = _onShouldDispose;
                onShouldDispose(std::string(_model->UniqueId()));
            }
        }
    }
}

// The system.

void TrapsSystem::Describe(Type<TrapsSystem>& type) {
    // The one optional dependency: without it DespawnViews still disposes the controllers but
    // leaves the objects where they are.
    type.InjectOptional<&TrapsSystem::_componentsSystem>();
    type.Inject<&TrapsSystem::_container>();
    type.Inject<&TrapsSystem::_repository>();
    type.Inject<&TrapsSystem::_eventsEmitter>();
}

void TrapsSystem::Initialize() {
    _traps.clear();
    _views.clear();
}

void TrapsSystem::Tick(float deltaTime) {
    // A copy: a dispose countdown removes its controller while the walk goes on. The list keeps its room from one
    // frame to the next.
    std::vector<std::shared_ptr<ITrapController>> ticking = std::move(_ticking);
    ticking.clear();
    for (const auto& [id, trap] : _traps)
        ticking.push_back(trap);
    for (const std::shared_ptr<ITrapController>& trap : ticking)
        trap->Tick(deltaTime);
    // Releases the references at the end of the walk, so a trap removed during it is destroyed
    // here and not a frame later.
    ticking.clear();
    _ticking = std::move(ticking);
}

void TrapsSystem::Dispose() {
    // Walks a copy, so a change to the map during a Dispose cannot break the loop.
    const auto traps = _traps;
    for (const auto& [id, trap] : traps)
        trap->Dispose();
    _traps.clear();
    // The controllers are already gone from the map, so this only hands the objects back to the
    // pool.
    DespawnViews();
}

// Creates and arms the controller for a view already in the level. Both refusals come before
// anything is stored, so a failed call leaves the maps and the view as they were.
std::shared_ptr<ITrapController> TrapsSystem::Register(const std::string& uniqueId, ITrapView& view) {
    if (_traps.count(uniqueId)) {
        Log::Error("Trap with id {} already added", uniqueId);
        return nullptr;
    }
    const ITrapStaticModel* data = _repository->GetStaticModel(view.TrapType());
    if (!data) {
        // A trap without balance data could neither hurt nor rearm; it stays in the level, unarmed.
        Log::Error("Trap {} of type {} has no record in the traps table", uniqueId, EnumName(view.TrapType()));
        return nullptr;
    }
    auto controller = _container->Create<TrapController>(std::make_shared<TrapModel>(uniqueId, data));
    _traps[uniqueId] = controller;
    // The callback holds a plain pointer to this system, so the system has to outlive any
    // controller that can still call it.
    controller->Initialize(view, [this](const std::string& id) { Remove(id); });
    _views[uniqueId] = &view;
    return controller;
}

void TrapsSystem::Remove(const std::string& uniqueId) {
    const auto found = _traps.find(uniqueId);
    if (found == _traps.end()) {
        Log::Error("Trap already despawned");
        return;
    }
    // Keeps the controller alive past the erase, so that it is out of the map by the time Dispose
    // runs. The entry in the view map stays, which lets DespawnViews return the object of a
    // removed trap to the pool as well.
    const std::shared_ptr<ITrapController> trap = found->second;
    _traps.erase(found);
    trap->Dispose();
}

void TrapsSystem::DespawnViews() {
    // The controllers go with their views: a rearm counting down after the level would reset an object of the pool.
    const auto views = _views;
    // Emptied before the walk, so a nested or repeated call finds nothing and no id is despawned
    // twice.
    _views.clear();
    for (const auto& [id, view] : views) {
        // A trap that was removed earlier has no controller left, but its object still has to go
        // back to the pool.
        if (const auto found = _traps.find(id); found != _traps.end()) {
            const std::shared_ptr<ITrapController> trap = found->second;
            _traps.erase(found);
            trap->Dispose();
        }
        if (_componentsSystem)
            _componentsSystem->DespawnTemplateWithPool(id);
    }
}

std::shared_ptr<ITrapController> TrapsSystem::Find(const std::string& uniqueId) const {
    return ValueOr(_traps, uniqueId);
}

// The services.

void TrapsRepository::Describe(Type<TrapsRepository>& type) {
    type.Inject<&TrapsRepository::_staticModel>();
}

const ITrapStaticModel* TrapsRepository::GetStaticModel(eTrap trap) const {
    // Records are keyed by the enum's name, so the one for eTrap::JAW is found under "JAW". The
    // returned pointer belongs to the static model.
    const auto found = _staticModel->traps.find(std::string(EnumName(trap)));
    return found == _staticModel->traps.end() ? nullptr : found->second.get();
}

void TrapActivationStrategyFactory::Describe(Type<TrapActivationStrategyFactory>& type) {
    type.Inject<&TrapActivationStrategyFactory::_container>();
}

// Builds new strategy objects for every trap, in the order of its record. A trap without a record
// gets an empty list: it can fire, but nobody is affected.
std::vector<std::shared_ptr<ITrapActivationStrategy>>
TrapActivationStrategyFactory::CreateTrapActivationStrategies(ITrapController& trap) {
    std::vector<std::shared_ptr<ITrapActivationStrategy>> strategies;
    const ITrapStaticModel* data = trap.Model().StaticModel();
    if (!data)
        return strategies;
    for (const eTrapActivationStrategy strategy : data->ActivationStrategies()) {
        switch (strategy) {
        case eTrapActivationStrategy::DAMAGE:
            strategies.push_back(_container->Create<ActivationDamageStrategy>());
            break;
        case eTrapActivationStrategy::AREA_DAMAGE:
            strategies.push_back(_container->Create<ActivationAreaDamageStrategy>());
            break;
        case eTrapActivationStrategy::SLOW_DOWN:
            strategies.push_back(_container->Create<ActivationSlowDownStrategy>());
            break;
        // Names that do not parse are dropped before they get here, so this catches a strategy
        // added to the enum without a case of its own above.
        default:
            Log::Error("Not defined strategy {}", static_cast<int>(strategy));
            throw std::out_of_range("Not defined strategy " + std::to_string(static_cast<int>(strategy)));
        }
    }
    return strategies;
}

namespace {

/// The player's damage for the player, the enemy's for an enemy, none for any other character.
void DamageCharacter(CharacterAttributesUseCases& attributes, const ICharacterController* character,
                     const ITrapStaticModel& data) {
    // A null character is allowed: both casts then give null and nothing happens.
    if (dynamic_cast<const IDrovanePlayerCharacterController*>(character))
        attributes.DoDamageToCharacter(character->Id(), data.PlayerDamage());
    else if (dynamic_cast<const IDrovaneEnemyCharacterController*>(character))
        attributes.DoDamageToCharacter(character->Id(), data.EnemyDamage());
}

} // namespace

void ActivationDamageStrategy::Describe(Type<ActivationDamageStrategy>& type) {
    type.Inject<&ActivationDamageStrategy::_charactersSystem>();
    type.Inject<&ActivationDamageStrategy::_attributes>();
}

void ActivationDamageStrategy::Activate(ITrapController& trap, int entityId) {
    // The result of Find lives until the end of the full expression, so the raw pointer stays
    // valid during the damage call. An entity that is no longer found takes no damage.
    if (const ITrapStaticModel* data = trap.Model().StaticModel())
        DamageCharacter(*_attributes, _charactersSystem->Find(entityId).get(), *data);
}

void ActivationAreaDamageStrategy::Describe(Type<ActivationAreaDamageStrategy>& type) {
    type.Inject<&ActivationAreaDamageStrategy::_attributes>();
}

// Who set off the trap does not matter here: the sphere is centred on the trap, and that character
// is hit only if it is inside like the others.
void ActivationAreaDamageStrategy::Activate(ITrapController& trap, int) {
    const ITrapStaticModel* data = trap.Model().StaticModel();
    if (!data || !trap.View())
        return;
    std::vector<Engine::Collider*> found;
    Engine::Physics::OverlapSphere(trap.View()->Position(), data->EffectRadius(),
                                   Layers::Mask({ENEMY_LAYER, PLAYER_LAYER}), found);
    // Each collider counts: a character with two in the sphere is hit twice.
    std::vector<ICharacterController*> hit;
    // Gathers everyone before any damage is done, so the colliders are not read again once damage
    // has begun to take effect. The detectable must sit on the collider's own object; parents are
    // not searched.
    for (Engine::Collider* collider : found)
        if (const auto* detectable = collider->Owner().GetComponent<ICharacterSensorDetectable>())
            hit.push_back(detectable->Character());
    for (ICharacterController* character : hit)
        DamageCharacter(*_attributes, character, *data);
}

void ActivationSlowDownStrategy::Describe(Type<ActivationSlowDownStrategy>& type) {
    type.InjectOptional<&ActivationSlowDownStrategy::_effectsSystem>();
}

void ActivationSlowDownStrategy::Activate(ITrapController& trap, int entityId) {
    const ITrapStaticModel* data = trap.Model().StaticModel();
    if (!data || !_effectsSystem)
        return;
    // Slowing down is a SPEED_BOOST effect whose strength and duration come from the record, so it
    // is the record's value that decides how the speed changes. Unlike damage, it makes no
    // distinction between player and enemy.
    _effectsSystem->Create({.EntityId = entityId,
                            .EffectType = eEffectType::SPEED_BOOST,
                            .EffectValue = data->EffectValue(),
                            .EffectTime = data->EffectDuration()});
}

// The installers.

void TrapsDomainInstaller::InstallBindings(Container& container) {
    container.Bind<TrapsSystem>().As<ITrapsSystem>();
}

// These bindings supply what the domain classes inject: TrapsSystem asks for the repository and
// the events emitter, TrapController for the strategy factory.
void TrapsServicesInstaller::InstallBindings(Container& container) {
    container.Bind<TrapsRepository>().As<ITrapsRepository>();
    container.Bind<TrapActivationStrategyFactory>().As<ITrapActivationStrategyFactory>();
    container.Bind<TrapsEventsEmitter>().As<ITrapsEventsEmitter>();
}

void TrapsModuleInstaller::InstallBindings(Container& container) {
    TrapsDomainInstaller().InstallBindings(container);
    TrapsServicesInstaller().InstallBindings(container);
    TrapsUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
