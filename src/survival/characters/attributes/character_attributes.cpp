/*
 * Keeps a character's attribute values, tells observers when one changes, and draws health on a
 * bar. Damage goes through `SetAttributeValue`, which does the notifying. The bars do not observe
 * anything here: `RefreshHealth` reads the current value and the model's maximum when it is
 * called, using the character that `CharacterBars::Initialize` found earlier. The progress bar
 * then picks a state, shows the child made for it, and leaves the slider and texts to that child.
 */
#include "survival/characters/attributes/character_attributes.h"

#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "kernel/format/prettifier_service.h"
#include "survival/characters/controllers/character_static_models.h"
#include "survival/characters/controllers/drovane_characters.h"

#include <algorithm>

namespace Velkaro::Drovane {

void CharacterAttributes::Describe(Type<CharacterAttributes>& type) {
    type.Field<&CharacterAttributes::_attributes>("attributes");
}

void CharacterAttributes::Initialize(IDrovaneCharacterController& character) {
    _character = &character;
    // Observers added before this call are dropped and have to be added again. The writes below go
    // straight to the map, so they notify nobody.
    _observers.Clear();
    _attributes.try_emplace(eCharacterAttributeType::CURRENT_HP, 0.f);
    const IDrovaneCharacterStaticModel* model = character.StaticModel();
    // Health starts at the model's maximum, or at 0 without a model. Other attributes keep the
    // values they have.
    _attributes[eCharacterAttributeType::CURRENT_HP] = model ? static_cast<float>(model->MaxHP()) : 0.f;
}

std::vector<eCharacterAttributeType> CharacterAttributes::GetAllAttributes() const {
    std::vector<eCharacterAttributeType> types;
    for (const auto& [type, value] : _attributes)
        types.push_back(type);
    return types;
}

float CharacterAttributes::GetAttributeValue(eCharacterAttributeType attributeType) const {
    const auto found = _attributes.find(attributeType);
    // -1 stands for an attribute that is not in the map, as 0 is an ordinary value.
    return found == _attributes.end() ? -1.f : found->second;
}

// Updates but never adds: an attribute that is not in the map is refused with false. True means
// that it exists, even if the value was the same and nobody was told.
bool CharacterAttributes::SetAttributeValue(eCharacterAttributeType attributeType, float newValue) {
    const auto found = _attributes.find(attributeType);
    if (found == _attributes.end())
        return false;
    const float old = found->second;
    found->second = newValue;
    // The new value is already stored, so an observer that reads the attribute back sees it. Going
    // from 100 to 70 passes 70 and a change of -30.
    if (newValue != old && _character)
        _observers.ForEach([&](ICharacterAttributesObserver* observer) {
            observer->OnCharacterAttributesChanged(*_character, attributeType, newValue, newValue - old);
        });
    return true;
}

void CharacterAttributes::AddObserver(ICharacterAttributesObserver& observer) {
    // The list is given a bare pointer, so an observer has to be removed before it is destroyed.
    _observers.AddOnce(&observer);
}

void CharacterAttributes::RemoveObserver(ICharacterAttributesObserver& observer) {
    _observers.Remove(&observer);
}

void CharacterAttributesUseCases::Describe(Type<CharacterAttributesUseCases>& type) {
    type.Inject<&CharacterAttributesUseCases::_charactersSystem>();
}

void CharacterAttributesUseCases::DoDamageToCharacter(int characterId, float damage) {
    const auto character = _charactersSystem->Find(characterId);
    // `dynamic_cast` turns a null pointer into null, so the check below covers both an empty
    // result and a character of another kind.
    auto* survival = dynamic_cast<IDrovaneCharacterController*>(character.get());
    if (!survival || !survival->Attributes())
        return;
    ICharacterAttributes& attributes = *survival->Attributes();
    // The result is not clamped: 10 health less 25 damage is stored as -15, with a reported change
    // of -25. If health is missing, the -1 read here goes nowhere, because the write is refused.
    attributes.SetAttributeValue(eCharacterAttributeType::CURRENT_HP,
                                 attributes.GetAttributeValue(eCharacterAttributeType::CURRENT_HP) - damage);
}

void CharacterProgressBar::Describe(Type<CharacterProgressBar>& type) {
    type.Field<&CharacterProgressBar::_useThresholds>("useThresholds");
    type.Field<&CharacterProgressBar::_warningThreshold>("warningThreshold");
    type.Field<&CharacterProgressBar::_criticalThreshold>("criticalThreshold");
}

void CharacterProgressBar::SetProgress(float current, float max) {
    _progress = current / max;
    // Reads `_progress`, so it has to follow the line above.
    _state = SelectState();
    // Collected at first use and then kept. Inactive children are included because the loop below
    // switches off those not shown. A state on this very object is left out, since deactivating it
    // would hide the whole bar.
    if (_states.empty())
        for (auto* state : Owner().GetComponentsInChildren<CharacterProgressBar_DefaultState>(Search::IncludeInactive))
            if (&state->Owner() != &Owner())
                _states.emplace_back(state);
    CharacterProgressBar_DefaultState* shown = nullptr;
    for (const Ref<CharacterProgressBar_DefaultState>& state : _states) {
        if (!state)
            continue;
        // The first child with the right state wins, and a second one for the same state is
        // switched off. Without a match all are off and nothing is drawn.
        const bool selected = state->State == _state && !shown;
        state->Owner().SetActive(selected);
        if (selected)
            shown = state.Get();
    }
    if (shown)
        shown->SetProgress(current, max);
}

void CharacterProgressBar_DefaultState::Describe(Type<CharacterProgressBar_DefaultState>& type) {
    type.Field<&CharacterProgressBar_DefaultState::State>("State");
    type.Field<&CharacterProgressBar_DefaultState::_slider>("slider");
    type.Field<&CharacterProgressBar_DefaultState::_label>("label");
    type.Field<&CharacterProgressBar_DefaultState::_worldLabel>("worldLabel");
    type.Field<&CharacterProgressBar_DefaultState::_labelFormat>("labelFormat");
}

void CharacterProgressBar_DefaultState::SetProgress(float current, float max) {
    if (_label || _worldLabel) {
        _text.clear();
        // At 0 or below the text stays empty, which clears the labels.
        if (current > 0) {
            _text = _labelFormat;
            const auto replace = [this](std::string_view key, float number) {
                std::size_t at = _text.find(key);
                if (at == std::string::npos)
                    return;
                const std::string value = Core::PrettifierService::ToShortNumber(number, 2);
                // Replaces every occurrence. The search goes on behind the inserted value, so
                // inserted text is not searched again and the loop is sure to end.
                for (; at != std::string::npos; at = _text.find(key, at + value.size()))
                    _text.replace(at, key.size(), value);
            };
            replace("{current}", current);
            replace("{max}", max);
        }
        for (const Ref<Label>& label : {_label, _worldLabel})
            if (label)
                label->SetText(_text);
    }
    // With a maximum of 0 the slider stays where it was, which avoids the division. The clamp
    // turns 120 of 100 into 1, and -15 of 100 into 0.
    if (_slider && max > 0)
        _slider->SetNormalizedValue(std::clamp(current / max, 0.f, 1.f));
}

CharacterProgressBar::States CharacterProgressBar::SelectState() const {
    if (!_useThresholds)
        return States::Normal;
    // The lower limit has to be tested first, or the warning would hide it. Both limits are
    // inclusive: with 0.5 for warning and 0.25 for critical, 25 of 100 is critical, 50 is a
    // warning and 51 is normal.
    if (_progress <= _criticalThreshold)
        return States::Critical;
    if (_progress <= _warningThreshold)
        return States::Warning;
    return States::Normal;
}

void CharacterBars::Describe(Type<CharacterBars>& type) {
    type.Field<&CharacterBars::HealthBar>("HealthBar");
    type.Field<&CharacterBars::AmmoBar>("AmmoBar");
}

void CharacterBars::Initialize() {
    _character = nullptr;
    if (auto* behaviour = Owner().GetComponentInParent<DrovaneCharacterControllerBehaviour>()) {
        // A missing controller is reported by an exception and one of another kind by a null cast.
        // Both leave `_character` null, and `RefreshHealth` then does nothing.
        try {
            _character = dynamic_cast<IDrovaneCharacterController*>(behaviour->Character());
        } catch (const CharacterControllerNotFoundException&) {
            _character = nullptr;
        }
    }
}

void CharacterBars::RefreshHealth() {
    if (!HealthBar || !_character || !_character->Attributes())
        return;
    const float current = _character->Attributes()->GetAttributeValue(eCharacterAttributeType::CURRENT_HP);
    const IDrovaneCharacterStaticModel* model = _character->StaticModel();
    const float max = model ? static_cast<float>(model->MaxHP()) : 0.f;
    // Also hides the bar for the -1 of a missing attribute.
    HealthBar->Owner().SetActive(current > 0);
    HealthBar->SetProgress(current, max);
}

} // namespace Velkaro::Drovane
