/*
 * Runs a world trigger that the player works on by staying inside it: required resources are
 * collected first, then interaction time, and completion pays the rewards and despawns the
 * trigger. Initialize must come before SetData, which links the target and loads the model. The
 * sensor adapter passes on only players; its stay calls collect resources and test for completion,
 * while Tick advances the clock and AddProgress counts discrete actions. These paths meet in
 * _state, which RefreshState derives from the collected amounts and the elapsed time.
 * CorpseTriggerable lets a character's body serve as the target in place of a decoration.
 */
#include "survival/economy/triggers/trigger_behaviour.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "modules/globals/globals.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/economy/products/products.h"
#include "survival/economy/resources/resources_ports.h"
#include "survival/economy/sensors/sensor_behaviour.h"
#include "survival/economy/triggers/triggers_system.h"
#include "survival/world/decorations/triggerable_decorations.h"
#include "survival/world/events/events_service.h"
#include "survival/world/grid/map_height.h"

#include <fmt/format.h>
#include <limits>

namespace Velkaro::Drovane {

using eState = TriggerBehaviour::eState;

void TriggerBehaviour::Describe(Type<TriggerBehaviour>& type) {
    type.Base<Engine::Component>();
    type.Field<&TriggerBehaviour::_triggerType>("_triggerType");
    type.Field<&TriggerBehaviour::_actionArea>("_actionArea");
    type.Field<&TriggerBehaviour::_actionLabel>("_actionLabel");
    type.Field<&TriggerBehaviour::_actionIcon>("_actionIcon");
    type.Field<&TriggerBehaviour::_actionProgressBar>("_actionProgressBar");
    type.Field<&TriggerBehaviour::_requerimentsArea>("_requerimentsArea");
    type.Field<&TriggerBehaviour::_requerimentIcon>("_requerimentIcon");
    type.Field<&TriggerBehaviour::_requerimnentsLabel>("_requerimnentsLabel");
    type.Field<&TriggerBehaviour::_tutorialFeedback>("_tutorialFeedback");
    type.Inject<&TriggerBehaviour::_container>();
    type.Inject<&TriggerBehaviour::ResourcesService>();
    type.Inject<&TriggerBehaviour::_triggerUseCases>();
    type.Inject<&TriggerBehaviour::_triggersEventsEmitter>();
    // The optional services may be absent, so each use of one is guarded by a test. The required
    // ones are dereferenced directly.
    type.InjectOptional<&TriggerBehaviour::_consumables>();
    type.Inject<&TriggerBehaviour::_charactersSystem>();
    type.InjectOptional<&TriggerBehaviour::_resourcesUseCases>();
    type.InjectOptional<&TriggerBehaviour::_globals>();
    type.Inject<&TriggerBehaviour::_events>();
}

// Call this before SetData. AddRequirement adds to the amounts already in the map, so leftovers
// would inflate the new requirements, and a failed search would leave the old link in place.
void TriggerBehaviour::Initialize() {
    _requiredResources.clear();
    _collectedResources.clear();
    _totalDuration = 0;
    _elaspedTimeInside = 0;
    _isBeingInteracted = false;
    _hasBeenInteractedAtLeastOnce = false;
    // A pooled trigger comes back for another level: its player and thing are gone with the last one.
    _player = nullptr;
    _playerHandle.reset();
    _linkedTriggerable = nullptr;
    _linkedComponent = nullptr;
    // Without globals the cost keeps the value it already had.
    if (_globals)
        _staminaCostPerSecond = _globals->GetFloat(STAMINA_COST_PER_SECOND_LOOT);
    ToggleTutorialFeedback(false);
    // Set directly, without OnStateChanged, so the display areas stay as they are until ApplyData
    // works out the real state.
    _state = eState::INIT;
}

void TriggerBehaviour::SetData(const std::string& id, eTriggerType type, const TriggerModel& model) {
    // The type has to be stored before the search, which uses it to pick the class of decoration.
    _triggerType = type;
    LinkClosestDecoration();
    ApplyData(id, model);
}

// Uses the type already on the component, for triggers whose kind was set up in advance.
void TriggerBehaviour::SetData(const std::string& id, const TriggerModel& model) {
    SetData(id, _triggerType, model);
}

void TriggerBehaviour::SetData(const std::string& id, eTriggerType type, const TriggerModel& model, int characterId) {
    _triggerType = type;
    // The target is given by id here, so no distance search takes place.
    LinkCharacter(characterId);
    ApplyData(id, model);
}

namespace {

/// Whether the element is of the class that the trigger type works on.
ITriggerable* OfClass(eTriggerType type, DecorationWorldElement* element) {
    switch (type) {
    case eTriggerType::Loot: return dynamic_cast<LootTriggerableDecorationWorldElement*>(element);
    case eTriggerType::Turret: return dynamic_cast<TurretTriggerableDecorationWorldElement*>(element);
    case eTriggerType::Bridge: return dynamic_cast<BridgeTriggerableDecorationWorldElement*>(element);
    case eTriggerType::Interactable: return dynamic_cast<TriggerableDecorationWorldElement*>(element);
    // Corpse ends up here as well: a body is not a decoration and is linked through LinkCharacter.
    default: return nullptr;
    }
}

// Serves only the error text. The default also covers Interactable, whose class is the general
// one.
std::string_view ClassNameOf(eTriggerType type) {
    switch (type) {
    case eTriggerType::Loot: return "LootTriggerableDecorationWorldElement";
    case eTriggerType::Turret: return "TurretTriggerableDecorationWorldElement";
    case eTriggerType::Bridge: return "BridgeTriggerableDecorationWorldElement";
    case eTriggerType::Corpse: return "CorpseTriggerable";
    default: return "TriggerableDecorationWorldElement";
    }
}

} // namespace

// Scans the decoration layers of the loaded scenes, inactive ones included, and keeps the nearest
// element of the matching class. There is no distance limit, so a far element is linked if nothing
// closer matches.
void TriggerBehaviour::LinkClosestDecoration() {
    const Vec3 position = GetTransform().Position();
    float best = std::numeric_limits<float>::max();
    for (MapHeight* height : MapHeight::InLoadedScenes(Engine::Search::IncludeInactive)) {
        DecorationsWorldLayer* layer = height->DecorationsLayer();
        if (!layer)
            continue;
        for (const auto& entry : layer->Data()) {
            // The cast gives null for a null element as well as for the wrong class, so the skip
            // below also protects the position read.
            ITriggerable* triggerable = OfClass(_triggerType, entry.element.Get());
            if (!triggerable)
                continue;
            const float distance = glm::distance(entry.element->GetTransform().Position(), position);
            // Strictly less, so on a tie the first one found stays: with distances 7, 3 and 3, the
            // second element is linked.
            if (distance < best) {
                best = distance;
                _linkedTriggerable = triggerable;
                _linkedComponent = entry.element.Get();
            }
        }
    }
    // SetData still applies the model after this failure, but the trigger stays idle, since
    // OnCharacterEnters refuses to start without a link.
    if (!_linkedTriggerable) {
        Log::Error("No decoration triggerable of type {} found for trigger {}", ClassNameOf(_triggerType), Name());
        return;
    }
    OnLinked();
}

void TriggerBehaviour::LinkCharacter(int characterId) {
    const std::shared_ptr<ICharacterController> character = _charactersSystem->Find(characterId);
    const auto* survival = dynamic_cast<const IDrovaneCharacterController*>(character.get());
    Engine::SceneObject* object = survival ? survival->SceneObject() : nullptr;
    CorpseTriggerable* corpse =
        object ? object->GetComponentInChildren<CorpseTriggerable>(Engine::Search::IncludeInactive) : nullptr;
    // One test covers every way to fail: no such character, a character of another kind, no scene
    // object, or no corpse component under it.
    if (!corpse) {
        Log::Error("No character triggerable with id {} found for trigger {}", characterId, Name());
        return;
    }
    _linkedTriggerable = corpse;
    _linkedComponent = corpse;
    // The order matters: Initialize records the body's own materials, and SetInteractable then
    // replaces them with the marking one.
    corpse->Initialize();
    corpse->SetInteractable(true);
    OnLinked();
}

// Expects a link to exist, so both callers return before this point when they found none. A target
// without a sprite leaves the template's icon as it is.
void TriggerBehaviour::OnLinked() {
    if (_actionLabel)
        _actionLabel->SetText(_linkedTriggerable->ActionText());
    if (_actionIcon && _linkedTriggerable->ActionSprite())
        _actionIcon->SetSprite(_linkedTriggerable->ActionSprite());
}

// The requirements and the duration must be in place before RefreshState reads them, and the state
// must be settled before the progress bar, because Progress measures different things in different
// states.
void TriggerBehaviour::ApplyData(const std::string& id, const TriggerModel& model) {
    _id = id;
    _model = model;
    for (const TriggerModel::Requirement& requirement : _model.requirements)
        AddRequirement(requirement);
    _totalDuration = _model.interactionTime;
    RefreshState();
    RefreshLabel();
    RefreshProgressBar();
}

void TriggerBehaviour::AddRequirement(const TriggerModel::Requirement& requirement) {
    // Amounts for a repeated resource add up: entries of 3 and 2 for the same resource require 5.
    _requiredResources[requirement.resource] += requirement.amount;
    if (!_collectedResources.count(requirement.resource))
        _collectedResources[requirement.resource] = 0;
    // Each requirement overwrites the icon and the text of the one before; RefreshLabel, run at
    // the end of ApplyData, then settles which one is shown.
    SetRequirementIcon(requirement.resource);
    if (_requerimnentsLabel)
        _requerimnentsLabel->SetText(std::to_string(requirement.amount));
}

void TriggerBehaviour::SetRequirementIcon(eResource resource) {
    // The product's sprite where the catalogue has one; the template's otherwise.
    if (!_requerimentIcon)
        return;
    const std::shared_ptr<ProductSettings> products = ProductSettings::GetSettings();
    // The catalogue is looked up by the enum value's name, so renaming a value breaks the match
    // and leaves the current icon in place.
    const ProductSettingsStaticModel* record = products ? products->GetProductSettings(EnumName(resource)) : nullptr;
    if (record && record->ProductSprite)
        _requerimentIcon->SetSprite(record->ProductSprite);
}

// The state.

int TriggerBehaviour::TotalOf(const Engine::OrderedMap<eResource, int>& amounts) const {
    int total = 0;
    for (const auto& [resource, amount] : amounts)
        total += amount;
    return total;
}

bool TriggerBehaviour::IsResourcesCompleted() const {
    if (_requiredResources.empty())
        return true;
    // In whole numbers: requirements that add up to 0 never complete.
    const int required = TotalOf(_requiredResources);
    // Integer division works as a threshold here. For requirements of 5 and 3, a total of 7 gives
    // 7 / 8 = 0 and 8 gives 1. Comparing sums is enough because the stay handler does not collect
    // more of a resource than is missing, so one cannot make up for another.
    return required > 0 && TotalOf(_collectedResources) / required > 0;
}

bool TriggerBehaviour::IsTimeCompleted() const {
    // A duration of 0 counts as done, and testing it first also avoids the division by zero.
    return _totalDuration <= 0 || _elaspedTimeInside / _totalDuration >= 1;
}

bool TriggerBehaviour::IsActionBasedProgress() const {
    return _linkedTriggerable && _linkedTriggerable->IsActionBasedProgress();
}

// The unit follows the state: seconds while time is required, pieces while resources are. In the
// other states both this and CurrentSteps give 1, so Progress reads as full.
float TriggerBehaviour::TotalSteps() const {
    if (_state == eState::REQUIRE_TIME)
        return _totalDuration;
    if (_state == eState::REQUIRE_RESOURCES)
        return static_cast<float>(TotalOf(_requiredResources));
    return 1;
}

float TriggerBehaviour::CurrentSteps() const {
    if (_state == eState::REQUIRE_TIME)
        return _elaspedTimeInside;
    if (_state == eState::REQUIRE_RESOURCES)
        return static_cast<float>(TotalOf(_collectedResources));
    return 1;
}

float TriggerBehaviour::Progress() const {
    const float total = TotalSteps();
    // A total of practically zero counts as full instead of being divided by. Otherwise, 4 pieces
    // collected of 10 give 0.4.
    return total <= std::numeric_limits<float>::min() ? 1 : CurrentSteps() / total;
}

// Resources come before time. With 5 pieces and 2 seconds required, the state goes from
// REQUIRE_RESOURCES to REQUIRE_TIME at the fifth piece, and to COMPLETED once the 2 seconds have
// passed.
void TriggerBehaviour::RefreshState() {
    if (IsResourcesCompleted()) {
        if (_totalDuration > 0 && _elaspedTimeInside / _totalDuration < 1)
            _state = eState::REQUIRE_TIME;
        else
            _state = eState::COMPLETED;
    } else {
        _state = eState::REQUIRE_RESOURCES;
    }
    OnStateChanged(_state);
}

// At most one of the two areas is visible after a settled state: requirements while collecting,
// the action while time runs, neither when completed.
void TriggerBehaviour::OnStateChanged(eState state) {
    switch (state) {
    case eState::COMPLETED:
        HideRequirements();
        HideAction();
        break;
    case eState::REQUIRE_TIME:
        HideRequirements();
        ShowAction();
        break;
    case eState::REQUIRE_RESOURCES:
        ShowRequirements();
        HideAction();
        break;
    default: break;
    }
}

void TriggerBehaviour::ShowRequirements() {
    if (_requerimentsArea)
        _requerimentsArea->SetActive(true);
}

void TriggerBehaviour::HideRequirements() {
    if (_requerimentsArea)
        _requerimentsArea->SetActive(false);
}

void TriggerBehaviour::ShowAction() {
    if (_actionArea)
        _actionArea->SetActive(true);
}

void TriggerBehaviour::HideAction() {
    if (_actionArea)
        _actionArea->SetActive(false);
}

// The interaction.

IDrovanePlayerCharacterController* TriggerBehaviour::Player() {
    // The plain pointer is cached to spare the lookup and the cast on every frame. The handle
    // beside it tells when the character is gone, in which case the pointer is dropped and looked
    // up again.
    if (_player && _playerHandle.expired())
        _player = nullptr;
    if (!_player) {
        std::shared_ptr<ICharacterController> player = _charactersSystem->GetPlayerCharacter();
        // A player character of another kind is not cached, so the method returns null and the
        // lookup is repeated on the next call.
        if (auto* survival = dynamic_cast<IDrovanePlayerCharacterController*>(player.get())) {
            _player = survival;
            _playerHandle = player;
        }
    }
    return _player;
}

void TriggerBehaviour::OnCharacterEnters(ICharacterController&) {
    // Without the thing it works on there is no action to play and nowhere for the resources to go: it never starts.
    if (_state == eState::COMPLETED || !_linkedTriggerable)
        return;
    _isBeingInteracted = true;
    OnInteractionStarted();
}

void TriggerBehaviour::OnInteractionStarted() {
    // From here on the progress bar may appear; RefreshProgressBar keeps it hidden until the first
    // interaction.
    _hasBeenInteractedAtLeastOnce = true;
    if (_linkedTriggerable)
        _linkedTriggerable->StartInteraction();
    _events->Publish(GameplayEvents::TRIGGER_INTERACTION_STARTED, this);
}

bool TriggerBehaviour::IsInCorrectAnimation() {
    // Only the timed phase depends on the animation, so resources are handed over whatever the
    // player is playing.
    if (_state != eState::REQUIRE_TIME)
        return true;
    IDrovanePlayerCharacterController* player = Player();
    if (!player || !player->Animations() || !_linkedTriggerable)
        return false;
    return player->Animations()->IsInAnimatorState(_linkedTriggerable->ActionAnimation());
}

// Repeated while the player stays inside. It binds the trigger to the player, moves resources
// across, and is where time counted by Tick gets tested for completion.
void TriggerBehaviour::OnCharacterStaysInside(ICharacterController& character) {
    if (_state == eState::COMPLETED || !_isBeingInteracted)
        return;
    if (_state == eState::REQUIRE_TIME && _totalDuration > 0) {
        // Binding comes before the animation check, so the player is bound even while the expected
        // animation is not playing yet.
        if (auto* player = dynamic_cast<IDrovanePlayerCharacterController*>(&character))
            player->BindTrigger(*this);
        RefreshProgressBar();
    }
    if (!IsInCorrectAnimation())
        return;
    if (_state == eState::REQUIRE_RESOURCES && RequiresResources()) {
        // A copy of the keys: collecting changes the values of the map.
        std::vector<eResource> resources;
        for (const auto& [resource, amount] : _requiredResources)
            resources.push_back(resource);
        // Each call takes at most one fixed step per resource. The missing amount is tested first,
        // so nothing is withdrawn once a requirement is met, and a resource is counted only if the
        // withdrawal succeeded.
        for (eResource resource : resources)
            if (GetMissingAmountForRequirement(resource) >= AMOUNT_TO_SUBSTRACT &&
                ResourcesService->TrySubstractResource(resource, AMOUNT_TO_SUBSTRACT))
                CollectResource(resource, AMOUNT_TO_SUBSTRACT);
        RefreshLabel();
    }
    RefreshAndCheckFinishConditions();
}

// The amount is counted whether or not it can be shown; the flying views, from the trigger to its
// target, are decoration that needs both the service and a link.
void TriggerBehaviour::CollectResource(eResource resource, int amount) {
    _collectedResources[resource] += amount;
    if (_resourcesUseCases && _linkedTriggerable)
        _resourcesUseCases->SendConsumableViewsFlyingInWorldSpace(
            resource, amount, GetTransform().Position(), _linkedTriggerable->SceneObject().GetTransform().Position(),
            nullptr, nullptr);
}

// Only adds time and never completes the trigger itself: the next stay call does that. The elapsed
// time may therefore end slightly above the duration, which is why completion is tested with at
// least 1.
void TriggerBehaviour::Tick(float deltaTime) {
    if (_state != eState::REQUIRE_TIME || !_isBeingInteracted || !IsInCorrectAnimation() || _totalDuration <= 0 ||
        _elaspedTimeInside / _totalDuration >= 1)
        return;
    // Action-based targets advance through AddProgress instead, so the clock and the stamina cost
    // do not apply to them.
    if (!IsActionBasedProgress()) {
        _elaspedTimeInside += deltaTime;
        const float cost = _staminaCostPerSecond * deltaTime;
        if (cost > 0)
            if (IDrovanePlayerCharacterController* player = Player(); player && player->Stamina())
                player->Stamina()->ConsumeStamina(cost);
    }
    RefreshProgressBar();
}

void TriggerBehaviour::AddProgress(int steps) {
    if (_state != eState::REQUIRE_TIME)
        return;
    // An action-based thing that asks for no actions counts each as a second, rather than dividing by zero.
    const unsigned count = _linkedTriggerable ? _linkedTriggerable->ActionCountRequired() : 0;
    // Actions are converted into seconds so that both kinds of progress share one clock. With a
    // duration of 6 and 3 actions required, each action adds 2, and the third brings progress to
    // 1. Targets that are not action-based get 1 second per step.
    const float step = IsActionBasedProgress() && count > 0 ? _totalDuration / static_cast<float>(count) : 1.0f;
    _elaspedTimeInside += step * static_cast<float>(steps);
    if (_linkedTriggerable)
        _linkedTriggerable->OnInteractionProgresses(Progress());
    RefreshAndCheckFinishConditions();
}

void TriggerBehaviour::RefreshAndCheckFinishConditions() {
    // Full progress ends only the current phase. When the last resource arrives and time is still
    // required, the state moves to REQUIRE_TIME and the Progress call below starts again from the
    // elapsed time.
    if (Progress() >= 1)
        RefreshState();
    if (_state == eState::COMPLETED)
        OnInteractionFinished();
    else if (!IsActionBasedProgress() && _linkedTriggerable)
        _linkedTriggerable->OnInteractionProgresses(Progress());
}

// Runs once per completion: the entry points that lead here do nothing further while the state is
// COMPLETED.
void TriggerBehaviour::OnInteractionFinished() {
    _isBeingInteracted = false;
    if (!_model.rewards.empty() && _consumables)
        _consumables->SpawnMultipleConsumables(_model.GetAsConsumables(), GetTransform().Position());
    if (_linkedTriggerable)
        _linkedTriggerable->FinishInteraction();
    // Listeners are told while the trigger is still spawned; Despawn follows, and the finished
    // event is published last, after the player has been unbound.
    _triggersEventsEmitter->OnTriggerCompleted(*this);
    Despawn();
    if (IDrovanePlayerCharacterController* player = Player())
        player->UnbindTrigger(*this);
    _events->Publish(GameplayEvents::TRIGGER_INTERACTION_FINISHED, this);
}

// Collected amounts and elapsed time are kept, so a player who leaves after 3 of 5 seconds
// continues from 3 on return.
void TriggerBehaviour::OnCharacterExits(ICharacterController&) {
    _isBeingInteracted = false;
    if (IDrovanePlayerCharacterController* player = Player())
        player->UnbindTrigger(*this);
    // A completed target has already received FinishInteraction, so it must not be cancelled on
    // top of that.
    if (_state != eState::COMPLETED && _linkedTriggerable)
        _linkedTriggerable->CancelInteraction();
}

// Switches the target's marking together with the trigger's own object, so the two do not drift
// apart.
void TriggerBehaviour::ToggleActivation(bool active) {
    if (_linkedTriggerable)
        _linkedTriggerable->SetInteractable(active);
    Owner().SetActive(active);
}

void TriggerBehaviour::Despawn() {
    // The sensors are disabled before the despawn is requested, inactive children included.
    for (SensorBehaviour* sensor : Owner().GetComponentsInChildren<SensorBehaviour>(Engine::Search::IncludeInactive))
        sensor->Disable();
    _triggerUseCases->DespawnTrigger(_id);
}

// Clears amounts, times and the tutorial motion but leaves the links and the cached player, which
// Initialize resets before the next use.
void TriggerBehaviour::Dispose() {
    _requiredResources.clear();
    _collectedResources.clear();
    _totalDuration = 0;
    _elaspedTimeInside = 0;
    ToggleTutorialFeedback(false);
}

void TriggerBehaviour::ToggleTutorialFeedback(bool on) {
    if (!_tutorialFeedback)
        return;
    _tutorialFeedback->SetActive(on);
    Engine::Transform& transform = _tutorialFeedback->GetTransform();
    if (on) {
        Vec3 up = transform.LocalPosition();
        up.y = 40;
        // Loops without end between the current height and 40, half a second each way. It does not
        // stop by itself, so switching the feedback off has to kill the tween.
        Engine::Tweens::LocalMove(transform, up, 0.5f)
            .SetEase(Engine::Ease::OutCubic)
            .SetLoops(-1, Engine::LoopMode::Yoyo);
    } else {
        Engine::Tweens::Kill(transform);
    }
}

// The display.

void TriggerBehaviour::RefreshProgressBar() {
    if (!_actionProgressBar)
        return;
    const float progress = Progress();
    // Shown only once the player has interacted and there is some progress. Without the first
    // condition, a state whose Progress is 1 by default would show a full bar on an untouched
    // trigger.
    if (_hasBeenInteractedAtLeastOnce && progress > std::numeric_limits<float>::min()) {
        _actionProgressBar->Owner().SetActive(true);
        _actionProgressBar->SetValue(progress);
    } else {
        _actionProgressBar->SetValue(0);
        _actionProgressBar->Owner().SetActive(false);
    }
}

void TriggerBehaviour::RefreshLabel() {
    if (!_requerimnentsLabel)
        return;
    // The icon and the number of the first requirement still missing: with several, the label shows one at a time.
    for (const auto& [resource, amount] : _requiredResources) {
        // With 5 and 3 required and the first 5 already collected, the loop passes over the first
        // resource and shows 3 with the second one's icon.
        const int missing = GetMissingAmountForRequirement(resource);
        if (missing <= 0)
            continue;
        _requerimnentsLabel->Owner().SetActive(true);
        _requerimnentsLabel->SetText(std::to_string(missing));
        SetRequirementIcon(resource);
        return;
    }
    // Reached only when nothing is missing, including when there are no requirements at all.
    _requerimnentsLabel->Owner().SetActive(false);
}

// A resource that is not in the map reads as 0, so asking about one the trigger does not need is
// harmless and counts as fulfilled.
int TriggerBehaviour::GetRequiredResource(eResource resource) const {
    return Engine::ValueOr(_requiredResources, resource, 0);
}

int TriggerBehaviour::GetCollectedResource(eResource resource) const {
    return Engine::ValueOr(_collectedResources, resource, 0);
}

int TriggerBehaviour::GetMissingAmountForRequirement(eResource resource) const {
    return GetRequiredResource(resource) - GetCollectedResource(resource);
}

bool TriggerBehaviour::HasFullfilledRequirement(eResource resource) const {
    return GetMissingAmountForRequirement(resource) <= 0;
}

// Builds a rich-text sprite tag named after the enum value, followed directly by the amount, so
// the label needs a sprite of exactly that name.
std::string TriggerBehaviour::GenerateResourceRequirementText(eResource resource, int amount) {
    return fmt::format("<sprite name=\"{}\"/>{}", EnumName(resource), amount);
}

// The body.

void CorpseTriggerable::Describe(Type<CorpseTriggerable>& type) {
    type.Base<Engine::Component>();
    type.Field<&CorpseTriggerable::_actionTextKey>("_actionTextKey");
    type.Field<&CorpseTriggerable::_actionSprite>("_actionSprite");
    type.Field<&CorpseTriggerable::_actionAnimation>("_actionAnimation");
    type.Field<&CorpseTriggerable::_interactableMaterial>("_interactableMaterial");
}

// The stored field is a key, not the text itself; it is looked up in the UI table on each call, so
// the result follows that table.
std::string CorpseTriggerable::ActionText() const {
    return Engine::Localization::Get(_actionTextKey, "UI");
}

// The result is compared with the player's animator state in IsInCorrectAnimation, so an empty
// field falls back to the default name.
std::string CorpseTriggerable::ActionAnimation() const {
    return _actionAnimation.empty() ? std::string(DEFAULT_ACTION_ANIMATION) : _actionAnimation;
}

// Fills two lists in step: entry i of the materials belongs to renderer i. Run it while the body
// wears its own materials, or the marking one is recorded as the look to restore.
void CorpseTriggerable::Initialize() {
    _changeMaterial.clear();
    _previousInteractableMaterial.clear();
    for (Engine::MeshRenderer* renderer :
         Owner().GetComponentsInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive)) {
        _changeMaterial.emplace_back(renderer);
        _previousInteractableMaterial.push_back(renderer->GetMaterial());
    }
}

void CorpseTriggerable::SetInteractable(bool on) {
    // Without a marking material the body keeps its own look rather than losing it.
    if (!_interactableMaterial)
        return;
    // Covers a call made before Initialize, when there would be no renderers to change and no
    // materials to go back to.
    if (_changeMaterial.empty())
        Initialize();
    // Empty renderer entries are skipped rather than removed, which keeps the indexes of both
    // lists aligned.
    for (std::size_t i = 0; i < _changeMaterial.size(); ++i)
        if (_changeMaterial[i])
            _changeMaterial[i]->SetMaterial(on ? _interactableMaterial : _previousInteractableMaterial[i]);
}

// The sensor's listener.

void PlayerToTriggerSensorAdapter::Describe(Type<PlayerToTriggerSensorAdapter>& type) {
    type.Base<Engine::Component>();
    type.Field<&PlayerToTriggerSensorAdapter::_behaviour>("_behaviour");
    type.Field<&PlayerToTriggerSensorAdapter::_detectNotMoving>("_detectNotMoving");
}

// Returns the controller only when it belongs to a player, and null for other characters and for
// detectables that are not characters, so each handler needs just one test.
ICharacterController* PlayerToTriggerSensorAdapter::PlayerOf(ISensorDetectable& detectable) {
    const auto* character = dynamic_cast<const ICharacterSensorDetectable*>(&detectable);
    ICharacterController* controller = character ? character->Character() : nullptr;
    return dynamic_cast<IDrovanePlayerCharacterController*>(controller) ? controller : nullptr;
}

void PlayerToTriggerSensorAdapter::OnTagEntered(ISensorDetectable& detectable) {
    ICharacterController* player = PlayerOf(detectable);
    // Completed triggers are turned away here, and OnCharacterEnters repeats the test for callers
    // that do not come through this adapter.
    if (player && _behaviour && _behaviour->_state != eState::COMPLETED)
        _behaviour->OnCharacterEnters(*player);
}

void PlayerToTriggerSensorAdapter::OnTagStayInside(ISensorDetectable& detectable) {
    ICharacterController* player = PlayerOf(detectable);
    if (!player || !_behaviour)
        return;
    // With this option on, a walking player hands over no resources, and completion is not tested
    // from here until they stop. A player without a navigator counts as standing still.
    if (_detectNotMoving && player->Navigator() && player->Navigator()->IsMoving())
        return;
    _behaviour->OnCharacterStaysInside(*player);
}

// Passed on without a state test, since the player has to be unbound even from a completed
// trigger.
void PlayerToTriggerSensorAdapter::OnTagExited(ISensorDetectable& detectable) {
    if (ICharacterController* player = PlayerOf(detectable); player && _behaviour)
        _behaviour->OnCharacterExits(*player);
}

} // namespace Velkaro::Drovane
