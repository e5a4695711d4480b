/*
 * Decides when the first level's tutorials start, shows their hints and ends them. CheckTutorials,
 * called directly, by bus events or after a completion, walks the tutorials in id order, completes
 * those whose condition is already met and starts at most one. The base class keeps the running
 * and completed flags and calls the hooks of the concrete tutorials. A completion reports back to
 * the system, which then checks again. Saved flags must be loaded before SubscribeToEvents,
 * because they decide which events are listened to.
 */
#include "survival/world/tutorials/tutorial_system.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/input/input_actions.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/triggers/trigger_behaviour.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/ports/survival_screens.h"

#include <limits>

namespace Velkaro::Drovane {
namespace {

// Becomes "ENEMY_TUTORIAL_RABBIT_ENTERS_VISION"; the text has to match the name the event is sent
// under, or the listener never hears it.
const std::string RABBIT_ENTERS_VISION = fmt::format("ENEMY_{}_ENTERS_VISION", "TUTORIAL_RABBIT");
const std::string GOAL_3_COMPLETED = fmt::format("GOAL_{}_COMPLETED", 3);

// False also when there is no current goals group or no goal at that index, so a tutorial waiting
// for a goal simply does not start yet.
bool IsGoalCompleted(const IGoalsService& goals, int index) {
    const GoalsGroup* group = goals.CurrentGoalsGroup();
    const Goal* goal = group ? group->GetGoal(index) : nullptr;
    return goal && goal->IsCompleted();
}

// A null character gives a null object, which WorksOn answers with false.
SceneObject* ObjectOf(const std::shared_ptr<ICharacterController>& character) {
    return character ? &character->GetTransform(ICharacterPositions::ROOT).Owner() : nullptr;
}

/// Whether the trigger works on that body: its thing is the body's object or a part of it.
bool WorksOn(const TriggerBehaviour* trigger, const SceneObject* body) {
    const ITriggerable* triggerable = trigger ? trigger->LinkedTriggerable() : nullptr;
    if (!triggerable || !body)
        return false;
    // Starts at the triggerable itself and climbs to the root. A triggerable on a child of the
    // body matches on the second pass, when its parent is compared.
    for (const Transform* at = &triggerable->SceneObject().GetTransform(); at; at = at->Parent())
        if (&at->Owner() == body)
            return true;
    return false;
}

/// The trigger that a bus event of the triggers carries.
TriggerBehaviour* TriggerOf(const std::any& payload) {
    // The pointer form of any_cast gives null instead of throwing when the payload holds another
    // type. The type has to match exactly, so a const pointer in the payload would not be
    // recognised.
    const auto* trigger = std::any_cast<TriggerBehaviour*>(&payload);
    return trigger ? *trigger : nullptr;
}

} // namespace

void TutorialController::Tick(float deltaTime) {
    if (_isRunning && !_isCompleted)
        TickInternal(deltaTime);
}

// More than a question: a true answer has already completed the tutorial, and through
// SetAsCompleted a whole further check has run before this returns.
bool TutorialController::ShouldAutoComplete() {
    const bool answer = ShouldAutoCompleteInternal();
    Log::Message("#Tutorial# Tutorial {} ShouldAutoComplete? {}  ", EnumName(Id()), answer ? "True" : "False");
    if (answer)
        Complete();
    return answer;
}

// Does not look at the completed flag; CheckTutorials passes over completed tutorials before it
// asks.
bool TutorialController::ShouldStart() {
    return !_isRunning && ShouldStartInternal();
}

void TutorialController::Start() {
    Log::Message("#Tutorial# Tutorial {} Start  ", EnumName(Id()));
    _isRunning = true;
    StartInternal();
}

void TutorialController::Next() {
    Log::Message("#Tutorial# Tutorial {} Next  ", EnumName(Id()));
    NextInternal();
}

// Also runs for a tutorial that never started, by way of ShouldAutoComplete, so CompleteInternal
// must cope with nothing being shown or subscribed.
void TutorialController::Complete() {
    Log::Message("#Tutorial# Tutorial {} Complete  ", EnumName(Id()));
    CompleteInternal();
    // Both flags change before the system is told, because SetAsCompleted checks all tutorials
    // again. If this one still counted as open there, its condition would complete it again and
    // the calls would never end.
    _isCompleted = true;
    _isRunning = false;
    _system->SetAsCompleted(*this);
}

// Sets the flag alone: no hook runs and the system is not told, so loading starts no check.
void TutorialController::LoadPersistence(bool isCompleted) {
    _isCompleted = isCompleted;
    Log::Message("#Tutorial# Tutorial {} LoadPersistence {}  ", EnumName(Id()), isCompleted ? "True" : "False");
}

void MovementTutorial::Describe(Type<MovementTutorial>& type) {
    type.Inject<&MovementTutorial::_levelsSystem>();
    type.InjectOptional<&MovementTutorial::_uiSystem>();
    type.Inject<&MovementTutorial::_goalsService>();
}

bool MovementTutorial::ShouldAutoCompleteInternal() {
    // Without screens there is no joystick answer, and only a level above 1 completes the tutorial
    // by itself.
    return _levelsSystem->CurrentLevel() > 1 || (_uiSystem && _uiSystem->HasMovedJoystick());
}

bool MovementTutorial::ShouldStartInternal() {
    if (_levelsSystem->CurrentLevel() == 1)
        return true;
    // CheckTutorials has already completed the tutorial for levels above 1, so from there this
    // line decides for levels below 1: no joystick movement yet and an elapsed time above 2.
    return !(_uiSystem && _uiSystem->HasMovedJoystick()) && _goalsService->ElapsedTime() > 2;
}

void MovementTutorial::StartInternal() {
    // Looked up at each start. When the scene has no player input, TickInternal does nothing and
    // the tutorial waits for another way to complete.
    _playerInput = Scenes::FindComponent<Engine::PlayerInput>();
    if (_uiSystem)
        _uiSystem->ShowMovementTutorialHelper();
}

void MovementTutorial::TickInternal(float) {
    if (!_playerInput)
        return;
    const Vec2 move = _playerInput->ReadValue(ACTION_MOVE);
    // The squared length is compared with a squared limit, which saves a root. A move of (0.1, 0)
    // gives 0.01, far above about 1e-10, and completes the tutorial; a resting (0, 0) does not.
    constexpr float threshold = 1e-5f * 1e-5f;
    if (move.x * move.x + move.y * move.y >= threshold)
        Next();
}

void MovementTutorial::CompleteInternal() {
    if (_uiSystem)
        _uiSystem->HideMovementTutorialHelper();
}

void KillRabbitTutorial::Describe(Type<KillRabbitTutorial>& type) {
    type.Inject<&KillRabbitTutorial::_levelsSystem>();
    // Screens and characters are optional here, hence the null checks before each use; the levels,
    // goals and events are used unchecked.
    type.InjectOptional<&KillRabbitTutorial::_uiSystem>();
    type.InjectOptional<&KillRabbitTutorial::_charactersSystem>();
    type.Inject<&KillRabbitTutorial::_goalsService>();
    type.Inject<&KillRabbitTutorial::_events>();
}

std::shared_ptr<ICharacterController> KillRabbitTutorial::FindRabbit() const {
    if (!_charactersSystem)
        return nullptr;
    // Returns the first match. A null entry in the list is skipped, since dynamic_cast turns a
    // null pointer into null.
    for (const std::shared_ptr<ICharacterController>& character : _charactersSystem->Characters())
        if (const auto* enemy = dynamic_cast<const IDrovaneEnemyCharacterController*>(character.get());
            enemy && enemy->EnemyType() == eEnemyType::TUTORIAL_RABBIT)
            return character;
    return nullptr;
}

bool KillRabbitTutorial::ShouldAutoCompleteInternal() {
    return _levelsSystem->CurrentLevel() > 1;
}

bool KillRabbitTutorial::ShouldStartInternal() {
    if (_levelsSystem->CurrentLevel() != 1 || !IsGoalCompleted(*_goalsService, 0))
        return false;
    // The dead rabbit must still be among the characters; once it has left the list, this tutorial
    // can no longer start.
    const std::shared_ptr<ICharacterController> rabbit = FindRabbit();
    return rabbit && rabbit->Brain() && rabbit->Brain()->IsDead();
}

void KillRabbitTutorial::StartInternal() {
    // Subscribed before the search, so an interaction with the body completes the tutorial even
    // when no trigger is found now and no arrow is shown.
    _events->Subscribe(GameplayEvents::TRIGGER_INTERACTION_STARTED, {this, &KillRabbitTutorial::OnInteractionStarted});
    SceneObject* rabbit = ObjectOf(FindRabbit());
    TriggerBehaviour* found = nullptr;
    // Inactive objects are searched too, so the body's trigger is found even while it is switched
    // off.
    for (TriggerBehaviour* trigger : Scenes::FindComponents<TriggerBehaviour>(Search::IncludeInactive))
        if (WorksOn(trigger, rabbit)) {
            found = trigger;
            break;
        }
    if (!found) {
        Log::Error("#Tutorial# KillRabbitTutorial: Rabbit trigger not found!");
        return;
    }
    if (_uiSystem && _charactersSystem)
        if (SceneObject* player = ObjectOf(_charactersSystem->GetPlayerCharacter()))
            _uiSystem->ShowArrowIndicator(*player, found->Owner());
}

void KillRabbitTutorial::OnInteractionStarted(const std::any& payload) {
    // Looks the rabbit up again and compares by body instead of by a remembered trigger, so an
    // interaction with any trigger on the body counts. If the rabbit is gone, nothing matches.
    if (WorksOn(TriggerOf(payload), ObjectOf(FindRabbit())))
        Complete();
}

void KillRabbitTutorial::CompleteInternal() {
    // Can run while the bus is still delivering the interaction event that led here, so a listener
    // leaves in the middle of its own delivery.
    _events->UnsubscribeAll(*this);
    if (_uiSystem)
        _uiSystem->HideArrowIndicator();
}

void CutTutorialController::Describe(Type<CutTutorialController>& type) {
    type.Inject<&CutTutorialController::_levelsSystem>();
    type.InjectOptional<&CutTutorialController::_uiSystem>();
    type.InjectOptional<&CutTutorialController::_charactersSystem>();
    type.Inject<&CutTutorialController::_goalsService>();
    type.Inject<&CutTutorialController::_events>();
}

bool CutTutorialController::ShouldAutoCompleteInternal() {
    return _levelsSystem->CurrentLevel() > 1;
}

bool CutTutorialController::ShouldStartInternal() {
    // Index 2 is the third goal, counted from zero, whereas the event that prompts this check is
    // named with 3.
    return _levelsSystem->CurrentLevel() == 1 && IsGoalCompleted(*_goalsService, 2);
}

void CutTutorialController::StartInternal() {
    // The start and the end of an interaction share one handler, so whichever arrives first for
    // the tree completes the tutorial.
    _events->Subscribe(GameplayEvents::TRIGGER_INTERACTION_STARTED, {this, &CutTutorialController::OnInteraction});
    _events->Subscribe(GameplayEvents::TRIGGER_INTERACTION_FINISHED, {this, &CutTutorialController::OnInteraction});
    _treeTrigger = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (TriggerBehaviour* trigger : Scenes::FindComponents<TriggerBehaviour>(Search::IncludeInactive)) {
        const Vec3 offset = trigger->GetTransform().Position() - TREE_POSITION;
        // Squared distances are enough for ranking. Triggers at (-5, 0, 4.8) and (-3, 0, 3.8) give
        // about 1 and 4, so the first wins. A tie keeps the earlier one, and there is no upper
        // limit: the nearest trigger is taken however far it is.
        if (const float distance = glm::dot(offset, offset); distance < nearest) {
            nearest = distance;
            _treeTrigger = trigger;
        }
    }
    // Without screens or characters only the arrow is missing; the remembered trigger still lets
    // OnInteraction complete the tutorial.
    if (!_treeTrigger || !_uiSystem || !_charactersSystem)
        return;
    if (SceneObject* player = ObjectOf(_charactersSystem->GetPlayerCharacter()))
        _uiSystem->ShowArrowIndicator(*player, _treeTrigger->Owner());
}

void CutTutorialController::OnInteraction(const std::any& payload) {
    // The null test comes first because a payload of another type and an empty _treeTrigger are
    // both null and would otherwise compare equal.
    if (TriggerBehaviour* trigger = TriggerOf(payload); trigger && trigger == _treeTrigger.Get())
        Next();
}

void CutTutorialController::CompleteInternal() {
    if (_uiSystem)
        _uiSystem->HideArrowIndicator();
    _events->UnsubscribeAll(*this);
}

void DrovaneTutorialSystem::Describe(Type<DrovaneTutorialSystem>& type) {
    type.Inject<&DrovaneTutorialSystem::_container>();
    type.Inject<&DrovaneTutorialSystem::_events>();
}

DrovaneTutorialSystem::~DrovaneTutorialSystem() {
    // The bus listeners point at this object and must not outlive it. The reference is tested
    // because it may be empty at destruction.
    if (EventsService* events = _events.Get())
        events->UnsubscribeAll(*this);
}

void DrovaneTutorialSystem::CreateTutorials() {
    _tutorials.clear();
    // This raw pointer refers to a tutorial owned by the map, so it is reset together with the
    // map.
    _currentRunningTutorial = nullptr;
    for (const eTutorial id : EnumValues<eTutorial>()) {
        std::shared_ptr<TutorialController> tutorial;
        // Each id without a branch of its own becomes a MovementTutorial, so a new enumerator
        // needs a branch here.
        if (id == eTutorial::KillRabbit)
            tutorial = _container->Create<KillRabbitTutorial>(false, *this);
        else if (id == eTutorial::Cut)
            tutorial = _container->Create<CutTutorialController>(false, *this);
        else
            tutorial = _container->Create<MovementTutorial>(false, *this);
        _tutorials.emplace(id, std::move(tutorial));
    }
}

// The map keeps ownership; the pointers last until the tutorials are cleared or created again.
std::vector<ITutorialController*> DrovaneTutorialSystem::Tutorials() const {
    std::vector<ITutorialController*> tutorials;
    for (const auto& [id, tutorial] : _tutorials)
        tutorials.push_back(tutorial.get());
    return tutorials;
}

bool DrovaneTutorialSystem::IsAnyTutorialRunning() {
    // A finished tutorial is forgotten here, which is why this query is not const.
    if (_currentRunningTutorial && _currentRunningTutorial->IsCompleted())
        _currentRunningTutorial = nullptr;
    if (_currentRunningTutorial && _currentRunningTutorial->IsRunning())
        return true;
    // _currentRunningTutorial holds only the one started last, so the others are looked at as
    // well.
    return std::any_of(_tutorials.begin(), _tutorials.end(),
                       [](const auto& entry) { return entry.second->IsRunning() && !entry.second->IsCompleted(); });
}

bool DrovaneTutorialSystem::ShouldBlockGame() const {
    // Only the movement tutorial answers true to ShouldBlockGame, so the game is held exactly
    // while that one runs.
    return std::any_of(_tutorials.begin(), _tutorials.end(),
                       [](const auto& entry) { return entry.second->IsRunning() && entry.second->ShouldBlockGame(); });
}

void DrovaneTutorialSystem::Tick(float deltaTime) {
    // The tick may complete the tutorial, which resets _currentRunningTutorial during this call;
    // do not use the pointer after it.
    if (_currentRunningTutorial)
        _currentRunningTutorial->Tick(deltaTime);
}

void DrovaneTutorialSystem::SubscribeToEvents() {
    const auto completed = [this](eTutorial id) {
        const auto found = _tutorials.find(id);
        // An id missing from the map counts as not completed and gets its subscription.
        return found != _tutorials.end() && found->second->IsCompleted();
    };
    if (!completed(eTutorial::KillRabbit))
        _events->Subscribe(RABBIT_ENTERS_VISION, {this, &DrovaneTutorialSystem::OnEventTriggered});
    if (!completed(eTutorial::Cut))
        _events->Subscribe(GOAL_3_COMPLETED, {this, &DrovaneTutorialSystem::OnEventTriggered});
    _events->Subscribe(GameplayEvents::ENEMY_KILLED, {this, &DrovaneTutorialSystem::OnEventTriggered});
}

void DrovaneTutorialSystem::UnsubscribeToEvents() {
    // Equal in object and method to the listeners subscribed above. All three events are dropped,
    // including those skipped at subscription because their tutorial was complete.
    const EventsService::Listener listener{this, &DrovaneTutorialSystem::OnEventTriggered};
    _events->Unsubscribe(RABBIT_ENTERS_VISION, listener);
    _events->Unsubscribe(GOAL_3_COMPLETED, listener);
    _events->Unsubscribe(GameplayEvents::ENEMY_KILLED, listener);
}

void DrovaneTutorialSystem::OnEventTriggered(const std::any&) {
    // Passing true lets tutorials start whose AutoStart is false, which the rabbit and cut
    // tutorials depend on.
    CheckTutorials(true);
}

void DrovaneTutorialSystem::CheckTutorials(bool isEvent) {
    // A completion inside the check checks again, so the map is walked over a copy.
    const auto tutorials = _tutorials;
    for (const auto& [id, tutorial] : tutorials) {
        Log::Message("#Tutorial# CheckTutorials: Tutorial {} is completed? {} ", EnumName(id),
                     tutorial->IsCompleted() ? "True" : "False");
        // On level 2 with nothing completed, the movement tutorial completes here, and the check
        // nested inside completes the rabbit one, which in turn completes the cut one. Back in the
        // outer walks all are complete and are passed over.
        if (tutorial->IsCompleted() || tutorial->ShouldAutoComplete())
            continue;
        if ((isEvent || tutorial->AutoStart()) && tutorial->ShouldStart()) {
            StartTutorial(*tutorial);
            return;
        }
    }
}

void DrovaneTutorialSystem::StartTutorial(ITutorialController& tutorial) {
    Log::Message("#Tutorial# Start tutorial {} ", EnumName(tutorial.Id()));
    // Set before Start, so that a completion during Start can clear it again through
    // SetAsCompleted.
    _currentRunningTutorial = &tutorial;
    tutorial.Start();
}

void DrovaneTutorialSystem::SetAsCompleted(ITutorialController& tutorial) {
    // A tutorial that completed without running must not push out the one that is current.
    if (_currentRunningTutorial == &tutorial)
        _currentRunningTutorial = nullptr;
    CheckTutorials(false);
}

DrovaneTutorialPersistenceModel DrovaneTutorialSystem::GeneratePersistenceModel() {
    DrovaneTutorialPersistenceModel model;
    // With no tutorials the map gets null entries, so every id is still written, each with false.
    if (_tutorials.empty())
        for (const eTutorial id : EnumValues<eTutorial>())
            _tutorials.emplace(id, nullptr);
    for (const auto& [id, tutorial] : _tutorials) {
        model.tutorialId.push_back(EnumName(id));
        model.isCompleted.push_back(tutorial && tutorial->IsCompleted());
    }
    return model;
}

void DrovaneTutorialSystem::LoadPersistentModel(const DrovaneTutorialPersistenceModel* model) {
    DrovaneTutorialPersistenceModel loaded;
    if (!model || model->tutorialId.empty()) {
        // Emptied first so that GeneratePersistenceModel writes false for each id instead of the
        // flags of the current tutorials.
        _tutorials.clear();
        loaded = GeneratePersistenceModel();
        model = &loaded;
    }
    CreateTutorials();
    // Only the common length of the two arrays counts; a missing flag array is empty.
    const std::size_t count = std::min(model->tutorialId.size(), model->isCompleted.size());
    // With three ids and two flags, the first two are loaded and the third keeps the false it was
    // created with.
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<eTutorial> id = ParseEnum<eTutorial>(model->tutorialId[i], true);
        if (!id) {
            Log::Error("#Tutorial# The saved tutorial \"{}\" is unknown and is skipped", model->tutorialId[i]);
            continue;
        }
        // Relies on CreateTutorials having made an entry for each enum value. If an id is saved
        // twice, the later flag wins.
        _tutorials.at(*id)->LoadPersistence(model->isCompleted[i]);
    }
}

} // namespace Velkaro::Drovane
