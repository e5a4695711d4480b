#pragma once

#include "engine/container/injected.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/installer.h"
#include "survival/economy/effects/effects_system.h"

namespace Velkaro::Drovane {

class ICharactersSystem;
class IGoalsService;
class ISurvivalScreens;
class IXpResourcesUseCases;

/// The instant effects: experience, and seconds added to the level's time limit.
class EffectApplicatorService final : public Object, public IEffectApplicatorService {
public:
    static void Describe(Type<EffectApplicatorService>& type);

    void Apply(IEffectController& effect) override;
    void Deapply(IEffectController&) override {}

private:
    Injected<IXpResourcesUseCases> _xpUseCases;
    Injected<IGoalsService> _goalsService;
};

/// Switches the player's infinite stamina, ends the instant effects at once, and refreshes the heads-up menu.
class EffectsEventsEmitter final : public Object, public IEffectsEventsEmitter {
public:
    static void Describe(Type<EffectsEventsEmitter>& type);

    void OnEffectActivated(IEffectController& effect) override;
    /// Infinite stamina ends only with the last such effect on the player.
    void OnEffectDeactivated(IEffectController& effect) override;

private:
    void RefreshGameplayMenu();

    Injected<IEffectsSystem> _effectsSystem;
    Injected<ISurvivalScreens> _uiSystem;
    Injected<ICharactersSystem> _charactersSystem;
};

/// Developer controls: puts an effect on the player, or ends the last one put there.
class EffectsHacks final : public Component {
public:
    static void Describe(Type<EffectsHacks>& type);

    void ApplyEffect();
    /// It stays listed: a timed one ends again at the next tick.
    void RemoveEffect();

private:
    Injected<IEffectsSystem> _effectsSystem;
    Injected<ICharactersSystem> _charactersSystem;
    std::shared_ptr<IEffectController> _lastEffectApplied;
    eEffectType effectType = eEffectType::NONE;
    float value = 0;
    float totalTime = 0;
};

class EffectsModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
