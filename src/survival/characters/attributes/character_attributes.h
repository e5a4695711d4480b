#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "survival/characters/controllers/drovane_character_ports.h"

#include <map>
#include <string>
#include <vector>

namespace Velkaro::Engine {
class Label;
class Slider;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

/// A character's hit points, which tell their observers of every change.
class CharacterAttributes : public Component, public ICharacterAttributes {
public:
    static void Describe(Type<CharacterAttributes>& type);

    /// Refills the hit points silently and forgets earlier observers.
    void Initialize(IDrovaneCharacterController& character) override;
    std::vector<eCharacterAttributeType> GetAllAttributes() const override;
    float GetAttributeValue(eCharacterAttributeType attributeType) const override;
    bool SetAttributeValue(eCharacterAttributeType attributeType, float newValue) override;
    void AddObserver(ICharacterAttributesObserver& observer) override;
    void RemoveObserver(ICharacterAttributesObserver& observer) override;

private:
    std::map<eCharacterAttributeType, float> _attributes;
    /// Heard over a snapshot: an observer may add or remove others while it hears of a change.
    ListenerList<ICharacterAttributesObserver*> _observers;
    IDrovaneCharacterController* _character = nullptr;
};

/// Every damage of the game goes through here.
class CharacterAttributesUseCases {
public:
    static void Describe(Type<CharacterAttributesUseCases>& type);

    /// Of a survival character; a negative damage heals.
    void DoDamageToCharacter(int characterId, float damage);

private:
    Injected<ICharactersSystem> _charactersSystem;
};

VELKARO_ENUM(eCharacterProgressBarState, Normal = 0, Warning = 1, Critical = 2);

/// One look of a character's bar: a slider and labels that read "{current}/{max}" unless set otherwise.
class CharacterProgressBar_DefaultState : public Component {
public:
    static void Describe(Type<CharacterProgressBar_DefaultState>& type);

    /// The labels are empty at 0 or below; the slider is left alone without a maximum.
    void SetProgress(float current, float max);

    eCharacterProgressBarState State = eCharacterProgressBarState::Normal;

private:
    Ref<Engine::Slider> _slider;
    Ref<Engine::Label> _label;
    Ref<Engine::Label> _worldLabel;
    std::string _labelFormat = "{current}/{max}";
    /// The labels' text, written again in place at each change.
    std::string _text;
};

/// A bar over a character that switches its look at warning and critical thresholds: the state child of the
/// selected state is shown, the others hidden.
class CharacterProgressBar : public Component {
public:
    using States = eCharacterProgressBarState;

    static void Describe(Type<CharacterProgressBar>& type);

    void SetProgress(float current, float max);
    States SelectState() const;
    float Progress() const { return _progress; }
    States CurrentState() const { return _state; }

private:
    bool _useThresholds = false;
    float _warningThreshold = 0.25f;
    float _criticalThreshold = 0;
    float _progress = 1;
    States _state = States::Normal;
    /// The state children, found at the first change.
    std::vector<Ref<CharacterProgressBar_DefaultState>> _states;
};

/// The health bar over a character's head.
class CharacterBars : public Component {
public:
    static void Describe(Type<CharacterBars>& type);

    void Initialize();
    void Dispose() {}
    void Refresh() { RefreshHealth(); }
    /// Hidden at 0 hit points or below.
    void RefreshHealth();
    void RefreshStamina() {}

    Ref<CharacterProgressBar> HealthBar;
    Ref<CharacterProgressBar> AmmoBar;

private:
    IDrovaneCharacterController* _character = nullptr;
};

} // namespace Velkaro::Drovane
