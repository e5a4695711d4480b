/*
 * Turns the start and end of an effect into changes in the level. An effect that is applied first
 * passes through the applicator, which grants experience or extends the time limit, and then
 * through the emitter, which switches stamina, ends instant effects and refreshes the menu. The
 * emitter calls back into the effects system that lists the effect, so ending an instant effect
 * re-enters the emitter while its start is still being handled. Optional services are tested at
 * each use, and an effect whose service is absent does nothing there.
 */
#include "survival/economy/effects/effects_module.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/player/player_controls.h"
#include "survival/economy/resources/resources_ports.h"
#include "survival/world/goals/goals.h"
#include "survival/world/goals/goals_ports.h"
#include "survival/world/ports/survival_screens.h"

#include <algorithm>
#include <cmath>

namespace Velkaro::Drovane {
namespace {

IDrovanePlayerCharacterController* PlayerOf(const ICharactersSystem* characters) {
    if (!characters)
        return nullptr;
    // The cast of a null pointer is null, so a missing player and a character of another kind look
    // the same to callers.
    return dynamic_cast<IDrovanePlayerCharacterController*>(characters->GetPlayerCharacter().get());
}

} // namespace

void EffectApplicatorService::Describe(Type<EffectApplicatorService>& type) {
    type.InjectOptional<&EffectApplicatorService::_xpUseCases>();
    type.InjectOptional<&EffectApplicatorService::_goalsService>();
}

void EffectApplicatorService::Apply(IEffectController& effect) {
    switch (effect.Type()) {
    case eEffectType::ADD_PLAYER_XP:
        if (_xpUseCases)
            _xpUseCases->AddXPFromWorld(effect.Value(), Vec3(0));
        break;
    case eEffectType::ADD_LEVEL_TIME_LIMIT:
        // Part seconds round up and a negative value adds nothing, which keeps the unsigned
        // conversion in range: 2.3 adds 3, -4 adds 0.
        if (GoalsGroup* group = _goalsService ? _goalsService->CurrentGoalsGroup() : nullptr)
            group->TimeLimit += static_cast<std::uint32_t>(std::max(0.f, std::ceil(effect.Value())));
        break;
    default: break;
    }
}

void EffectsEventsEmitter::Describe(Type<EffectsEventsEmitter>& type) {
    type.Inject<&EffectsEventsEmitter::_effectsSystem>();
    type.InjectOptional<&EffectsEventsEmitter::_uiSystem>();
    type.InjectOptional<&EffectsEventsEmitter::_charactersSystem>();
}

void EffectsEventsEmitter::OnEffectActivated(IEffectController& effect) {
    switch (effect.Type()) {
    case eEffectType::INFINITE_STAMINA: {
        IDrovanePlayerCharacterController* player = PlayerOf(_charactersSystem.Get());
        // Without a player the method returns here, before the menu refresh.
        if (!player)
            return;
        if (IDrovanePlayerCharacterStamina* stamina = player->Stamina())
            stamina->SetHasInfiniteStamina(true);
        if (auto* brain = dynamic_cast<DrovaneCharacterPlayerBrain*>(player->Brain()))
            brain->OnSpeedBoostStarted();
        break;
    }
    case eEffectType::ADD_PLAYER_XP:
    case eEffectType::ADD_LEVEL_TIME_LIMIT: {
        // Instant: it ends the moment it is applied.
        const auto& listed = _effectsSystem->GetEntityEffects(effect.EntityId());
        const auto found =
            std::find_if(listed.begin(), listed.end(), [&](const auto& other) { return other.get() == &effect; });
        // The pointer is copied because the system erases the list entry it came from; the copy
        // keeps the effect alive through the call. An effect that is not listed is ended directly.
        if (found != listed.end())
            _effectsSystem->RemoveEffect(effect.EntityId(), std::shared_ptr<IEffectController>(*found));
        else
            effect.RemoveEffect();
        break;
    }
    default: break;
    }
    // For an instant effect this is the second refresh, as the nested deactivation has already
    // made one.
    RefreshGameplayMenu();
}

void EffectsEventsEmitter::OnEffectDeactivated(IEffectController& effect) {
    if (effect.Type() == eEffectType::INFINITE_STAMINA) {
        IDrovanePlayerCharacterController* player = PlayerOf(_charactersSystem.Get());
        if (!player)
            return;
        // Another one still running keeps it: the ending one may still be listed while it is told.
        const auto& listed = _effectsSystem->GetEntityEffects(player->Id());
        // The ending effect is excluded by address, not by type. The system's tick unlists an
        // effect before ending it, while its RemoveEffect unlists it afterwards, so both orders
        // give the same answer.
        const bool anotherRuns = std::any_of(listed.begin(), listed.end(), [&](const auto& other) {
            return other.get() != &effect && other->Type() == eEffectType::INFINITE_STAMINA;
        });
        if (!anotherRuns) {
            if (IDrovanePlayerCharacterStamina* stamina = player->Stamina())
                stamina->SetHasInfiniteStamina(false);
            if (auto* brain = dynamic_cast<DrovaneCharacterPlayerBrain*>(player->Brain()))
                brain->OnSpeedBoostEnded();
        }
    }
    RefreshGameplayMenu();
}

void EffectsEventsEmitter::RefreshGameplayMenu() {
    if (_uiSystem)
        _uiSystem->RefreshGameplayMenu();
}

void EffectsHacks::Describe(Type<EffectsHacks>& type) {
    type.Base<Engine::Component>();
    type.Inject<&EffectsHacks::_effectsSystem>();
    type.Inject<&EffectsHacks::_charactersSystem>();
    type.Field<&EffectsHacks::effectType>("effectType");
    type.Field<&EffectsHacks::value>("value");
    type.Field<&EffectsHacks::totalTime>("totalTime");
}

void EffectsHacks::ApplyEffect() {
    const auto player = _charactersSystem->GetPlayerCharacter();
    if (!player)
        return;
    // Create only lists the effect, so it has to be applied separately. The handle is overwritten
    // each time: after two calls, RemoveEffect reaches only the second effect.
    _lastEffectApplied = _effectsSystem->Create(
        {.EntityId = player->Id(), .EffectType = effectType, .EffectValue = value, .EffectTime = totalTime});
    _lastEffectApplied->ApplyEffect();
}

void EffectsHacks::RemoveEffect() {
    if (_lastEffectApplied)
        _lastEffectApplied->RemoveEffect();
}

// The system makes effects through the factory, which injects the applicator and the emitter into
// each one, so the four bindings work as a set.
void EffectsModuleInstaller::InstallBindings(Container& container) {
    container.Bind<EffectsSystem>().As<IEffectsSystem>();
    container.Bind<EffectControllersFactory>().As<IEffectControllersFactory>();
    container.Bind<EffectsEventsEmitter>().As<IEffectsEventsEmitter>();
    container.Bind<EffectApplicatorService>().As<IEffectApplicatorService>();
}

} // namespace Velkaro::Drovane
