/*
 * Tracks the player's level and stamina, drives the stamina bar, and offers two debug operations
 * that move the level. The level is worked out from the experience amount on each refresh, and a
 * change is passed to the characters' event emitter. Stamina is changed by ticks and direct calls,
 * and each change goes out as an event with an amount. The bar keeps its own running total from
 * those amounts and never asks the stamina for its value, so a change without an event would leave
 * the two apart.
 */
#include "survival/characters/player/player_progress.h"

#include "engine/animation/feedback_player.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/ui/slider.h"
#include "modules/globals/globals.h"
#include "modules/resources/resource_controller.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"
#include "survival/characters/controllers/character_static_models.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/effects/effect_type.h"
#include "survival/economy/resources/resources_ports.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velkaro::Drovane {

void DrovanePlayerCharacterLeveling::Describe(Type<DrovanePlayerCharacterLeveling>& type) {
    // These two may be absent, and Experience() then counts them as zero. The emitter is required
    // because RefreshLevel() uses it unchecked.
    type.InjectOptional<&DrovanePlayerCharacterLeveling::_resourcesSystem>();
    type.InjectOptional<&DrovanePlayerCharacterLeveling::_valueCache>();
    type.Inject<&DrovanePlayerCharacterLeveling::_eventsEmitter>();
}

void DrovanePlayerCharacterLeveling::Initialize(IDrovanePlayerCharacterController& character) {
    _character = &character;
    _level = INITIAL_LEVEL;
}

int DrovanePlayerCharacterLeveling::Experience() const {
    const Ref<Prototype::IResourceController> xp = _resourcesSystem ? _resourcesSystem->Find("xp") : nullptr;
    const double flying = _valueCache ? _valueCache->GetValue("xp") : 0.0;
    // Rounds down after subtracting, so experience counts only once it has fully arrived: 120 held
    // with 30.5 still flying gives 89.
    return static_cast<int>(std::floor((xp ? xp->Amount() : 0.0) - flying));
}

int DrovanePlayerCharacterLeveling::GetXPToReachLevel(int level) const {
    const IDrovanePlayerStaticModel* model = _character ? _character->PlayerStaticModel() : nullptr;
    const IDrovanePlayerLevelStaticModel* record = model ? model->GetLevelStaticModel(level) : nullptr;
    // Zero stands for a missing character, model or level record alike.
    return record ? record->NeededXp() : 0;
}

float DrovanePlayerCharacterLeveling::Progress() const {
    const int from = GetXPToReachLevel(_level);
    const int to = GetXPToReachLevel(_level + 1);
    // Guards the division, for example when neither level has a record and both thresholds are 0.
    // With thresholds 100 and 300, 150 experience gives 50 / 200 = 0.25.
    if (from == to)
        return 0;
    return std::clamp(static_cast<float>(Experience() - from) / static_cast<float>(to - from), 0.f, 1.f);
}

void DrovanePlayerCharacterLeveling::RefreshLevel() {
    const IDrovanePlayerStaticModel* model = _character ? _character->PlayerStaticModel() : nullptr;
    if (!model)
        return;
    const int level = model->GetLevelByExperience(Experience());
    if (level == _level)
        return;
    // Stored before the event goes out, so a listener that asks for Level() gets the new one. A
    // jump from 1 to 3 sends a single event with 3.
    _level = level;
    _eventsEmitter->OnCharacterLevelUp(*_character, level);
}

void DrovanePlayerCharacterStamina::Describe(Type<DrovanePlayerCharacterStamina>& type) {
    type.InjectOptional<&DrovanePlayerCharacterStamina::_effectsSystem>();
    type.Inject<&DrovanePlayerCharacterStamina::_globalsSystem>();
    type.Field<&DrovanePlayerCharacterStamina::OnMaxStaminaChanged>("OnMaxStaminaChanged");
    type.Field<&DrovanePlayerCharacterStamina::OnStaminaConsumed>("OnStaminaConsumed");
    type.Field<&DrovanePlayerCharacterStamina::OnStaminaRecovered>("OnStaminaRecovered");
    type.Field<&DrovanePlayerCharacterStamina::OnInfiniteStaminaEnabled>("OnInfiniteStaminaEnabled");
    type.Field<&DrovanePlayerCharacterStamina::OnInfiniteStaminaDisabled>("OnInfiniteStaminaDisabled");
    type.Field<&DrovanePlayerCharacterStamina::Debug_InfiniteStamina>("Debug_InfiniteStamina");
}

float DrovanePlayerCharacterStamina::MaxStamina() const {
    return _globalsSystem->GetFloat(MAX_STAMINA_KEY);
}

float DrovanePlayerCharacterStamina::CurrentStamina() const {
    // The debug flag changes only this reading; the stored amount goes on being spent and
    // refilled.
    return Debug_InfiniteStamina ? MaxStamina() : _currentStamina;
}

float DrovanePlayerCharacterStamina::StaminaProgress() const {
    const float max = MaxStamina();
    return max > 0 ? _currentStamina / max : 0.f;
}

void DrovanePlayerCharacterStamina::Initialize(IDrovaneCharacterController& character) {
    _character = &character;
    _currentStamina = MaxStamina();
    _stopToRecoverTime = 0;
    // The speeds and the wait are copied here once, so a later change of these globals counts only
    // after another Initialize(). The maximum is read anew each time.
    _consumeStaminaSpeed = _globalsSystem->GetFloat(CONSUME_STAMINA_SPEED_KEY);
    _stopRecoveringStaminaTime = _globalsSystem->GetFloat(STOP_RECOVERING_STAMINA_TIME_KEY);
    _staminaRecoverSpeed = _globalsSystem->GetFloat(STAMINA_RECOVER_SPEED_KEY);
    _canRecoverStamina = true;
    OnMaxStaminaChanged.Emit(MaxStamina());
}

void DrovanePlayerCharacterStamina::HoldFull() {
    // Clearing the timer on every held tick makes the full recovery wait start over once the
    // effect ends.
    _stopToRecoverTime = 0;
    const float max = MaxStamina();
    if (_currentStamina >= max)
        return;
    // The display follows the changes it is told of, so a refill is told too.
    const float recovered = max - _currentStamina;
    _currentStamina = max;
    OnStaminaRecovered.Emit(recovered);
}

void DrovanePlayerCharacterStamina::Tick(float deltaTime) {
    // These flags only block recovery. Spending below depends on the navigator's own running
    // state, so the two can differ within a tick.
    _canRecoverStamina = !_isRunning && !_isGrabbed && !_isLooting;
    // Checked before running, so a player who runs under a speed boost spends nothing.
    if (_hasInfiniteStamina ||
        (_character && _effectsSystem && _effectsSystem->HasEffectOfType(_character->Id(), eEffectType::SPEED_BOOST))) {
        HoldFull();
        return;
    }
    if (_character && _character->Navigator() && _character->Navigator()->IsRunning()) {
        ConsumeStamina(_consumeStaminaSpeed * deltaTime);
        return;
    }
    // The timer is left as it stands here, so looting or being grabbed pauses the wait and does
    // not restart it.
    if (!_canRecoverStamina)
        return;
    _stopToRecoverTime += deltaTime;
    // The tick that completes the wait already restores. With a wait of 2 seconds and ticks of
    // 0.5, the fourth tick is the first to refill.
    if (_stopToRecoverTime >= _stopRecoveringStaminaTime)
        RestoreStamina(_staminaRecoverSpeed * deltaTime);
}

void DrovanePlayerCharacterStamina::ConsumeStamina(float amount) {
    if (_hasInfiniteStamina)
        return;
    // Reset even when no stamina is left, so running on empty keeps pushing recovery back.
    _stopToRecoverTime = 0;
    // The event reports what was really taken: a cost of 5 with 3 left sends 3, which keeps a
    // listener's own total in step.
    const float spent = std::min(amount, _currentStamina);
    _currentStamina = std::max(_currentStamina - spent, 0.f);
    OnStaminaConsumed.Emit(spent);
}

void DrovanePlayerCharacterStamina::RestoreStamina(float amount) {
    const float max = MaxStamina();
    if (_currentStamina >= max)
        return;
    _currentStamina = std::min(_currentStamina + amount, max);
    // Sends the amount asked for, not the amount gained: 10 restored at 95 of 100 ends at 100 and
    // sends 10. Listeners that add it up need their own upper limit, as StaminaDisplay has.
    OnStaminaRecovered.Emit(amount);
}

void DrovanePlayerCharacterStamina::RestoreFullStamina() {
    _stopToRecoverTime = 0;
    // The full maximum is enough from any level, as RestoreStamina() cuts off the excess.
    RestoreStamina(MaxStamina());
}

void DrovanePlayerCharacterStamina::SetHasInfiniteStamina(bool hasInfiniteStamina) {
    _hasInfiniteStamina = hasInfiniteStamina;
    if (hasInfiniteStamina) {
        _stopToRecoverTime = 0;
        // Refills before announcing the infinite state, so listeners handle the recovery first. An
        // already full player gets only the second event.
        RestoreStamina(MaxStamina());
        OnInfiniteStaminaEnabled.Emit();
    } else {
        OnInfiniteStaminaDisabled.Emit();
    }
}

void DrovanePlayerCharacterStamina::ConsumeStamineToHitTree() {
    ConsumeStamina(_globalsSystem->GetFloat(STAMINA_COST_HIT_TREE));
}

void StaminaDisplay::Describe(Type<StaminaDisplay>& type) {
    type.Field<&StaminaDisplay::primarySlider>("primarySlider");
    type.Field<&StaminaDisplay::delayedSlider>("delayedSlider");
    type.Field<&StaminaDisplay::showFeedback>("showFeedback");
    type.Field<&StaminaDisplay::hideFeedback>("hideFeedback");
    type.Field<&StaminaDisplay::normalFeedback>("normalFeedback");
    type.Field<&StaminaDisplay::warningFeedback>("warningFeedback");
    type.Field<&StaminaDisplay::dangerFeedback>("dangerFeedback");
    type.Field<&StaminaDisplay::infiniteStaminaFeedback>("infiniteStaminaFeedback");
    type.Field<&StaminaDisplay::maxStamina>("maxStamina");
    type.Field<&StaminaDisplay::delayToCatchUp>("delayToCatchUp");
    type.Field<&StaminaDisplay::catchUpSpeed>("catchUpSpeed");
    type.Field<&StaminaDisplay::warningThreshold>("warningThreshold");
    type.Field<&StaminaDisplay::dangerThreshold>("dangerThreshold");
    type.Operation<&StaminaDisplay::Initialize>("Initialize");
    type.Operation<&StaminaDisplay::ConsumeStamina>("ConsumeStamina");
    type.Operation<&StaminaDisplay::RecoverStamina>("RecoverStamina");
    type.Operation<&StaminaDisplay::Show>("Show");
    type.Operation<&StaminaDisplay::Hide>("Hide");
    type.Operation<&StaminaDisplay::EnterInfiniteStaminaState>("EnterInfiniteStaminaState");
    type.Operation<&StaminaDisplay::ExitInfiniteStaminaState>("ExitInfiniteStaminaState");
}

void StaminaDisplay::Play(const Ref<FeedbackPlayer>& feedback) {
    if (feedback)
        feedback->Play();
}

void StaminaDisplay::OnCreate() {
    Play(hideFeedback);
    isVisible = false;
}

void StaminaDisplay::Initialize(float startingStamina) {
    // At least 1, because RefreshThresholdFeedback() divides by it.
    maxStamina = std::max(maxStamina, 1.f);
    currentStamina = std::clamp(startingStamina, 0.f, maxStamina);
    for (const Ref<Slider>& slider : {primarySlider, delayedSlider})
        if (slider) {
            slider->SetMaxValue(maxStamina);
            slider->SetValueWithoutNotify(currentStamina);
        }
    delayTimer = 0;
    if (isVisible) {
        Play(hideFeedback);
        isVisible = false;
    }
}

void StaminaDisplay::ChangeStaminaBy(float delta) {
    currentStamina = std::clamp(currentStamina + delta, 0.f, maxStamina);
    // Only the primary bar moves here; the delayed one is left behind for OnUpdate() to bring
    // along.
    if (primarySlider)
        primarySlider->SetValueWithoutNotify(currentStamina);
    RefreshThresholdFeedback();
    // Repeated float sums may miss the maximum by a hair, so full is tested with a tolerance
    // relative to the size: about 0.0001 for a maximum of 100. The second term keeps it above
    // zero.
    const float tolerance = std::max(1e-6f * std::max(std::abs(currentStamina), std::abs(maxStamina)),
                                     8 * std::numeric_limits<float>::min());
    if (std::abs(currentStamina - maxStamina) < tolerance)
        Hide();
    else
        Show();
}

// Plays a feedback on entering a band, not on every change, with one flag set at a time. With the
// default thresholds and a maximum of 100, falling from 50 to 30 plays the warning, 30 to 20
// nothing, and 20 to 10 the danger one.
void StaminaDisplay::RefreshThresholdFeedback() {
    const float ratio = currentStamina / maxStamina;
    if (ratio <= dangerThreshold) {
        if (!hasTriggeredDanger)
            Play(dangerFeedback);
        hasTriggeredDanger = true, hasTriggeredWarning = false, hasTriggeredNormal = false;
    } else if (ratio <= warningThreshold) {
        if (!hasTriggeredWarning)
            Play(warningFeedback);
        hasTriggeredWarning = true, hasTriggeredDanger = false, hasTriggeredNormal = false;
    } else {
        if (!hasTriggeredNormal)
            Play(normalFeedback);
        hasTriggeredNormal = true, hasTriggeredDanger = false, hasTriggeredWarning = false;
    }
}

void StaminaDisplay::Show() {
    if (isVisible)
        return;
    Play(showFeedback);
    isVisible = true;
}

void StaminaDisplay::Hide() {
    if (!isVisible)
        return;
    Play(hideFeedback);
    isVisible = false;
}

void StaminaDisplay::EnterInfiniteStaminaState() {
    Play(infiniteStaminaFeedback);
}

void StaminaDisplay::ExitInfiniteStaminaState() {
    Play(normalFeedback);
}

void StaminaDisplay::OnUpdate() {
    if (!primarySlider || !delayedSlider)
        return;
    const float target = primarySlider->Value();
    const float trailing = delayedSlider->Value();
    // A refill pulls the delayed bar up at once; only a loss is shown trailing.
    if (trailing < target) {
        delayedSlider->SetValueWithoutNotify(target);
        delayTimer = 0;
    } else if (trailing > target) {
        // Further losses while the bar trails do not restart the wait. By default a drop from 100
        // to 80 holds for 1 second, then closes at 5 units a second, in about 4 seconds. The max()
        // stops it exactly on the target, which lets the last branch clear the timer.
        delayTimer += Time::Delta();
        if (delayTimer >= delayToCatchUp)
            delayedSlider->SetValueWithoutNotify(std::max(target, trailing - catchUpSpeed * Time::Delta()));
    } else {
        delayTimer = 0;
    }
}

// The cheats.

void CharacterHacks::Describe(Type<CharacterHacks>& type) {
    type.Inject<&CharacterHacks::_charactersSystem>();
    type.Inject<&CharacterHacks::_xpResourcesUseCases>();
    type.Operation<&CharacterHacks::LevelUpCharacter>("LevelUpCharacter");
    type.Operation<&CharacterHacks::ResetLevelCharacter>("ResetLevelCharacter");
}

void CharacterHacks::LevelUpCharacter() {
    if (!_charactersSystem->GetPlayerCharacter())
        return;
    // Adds just the difference: with a maximum of 100 and 40 held, 60 is given.
    _xpResourcesUseCases->AddXPFromWorld(
        _xpResourcesUseCases->GetMaxXP() - static_cast<float>(_xpResourcesUseCases->GetCurrentXP()), Vec3(0));
}

void CharacterHacks::ResetLevelCharacter() {
    const auto* player =
        dynamic_cast<IDrovanePlayerCharacterController*>(_charactersSystem->GetPlayerCharacter().get());
    // The cast also yields null for a null pointer, so this covers both no player and one of
    // another type.
    if (!player)
        return;
    // The reset has to come first, since RefreshLevel() reads the experience as it is at that
    // moment.
    _xpResourcesUseCases->ResetXP();
    if (IDrovanePlayerCharacterLeveling* leveling = player->Leveling())
        leveling->RefreshLevel();
}

} // namespace Velkaro::Drovane
