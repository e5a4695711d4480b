/*
 * Turns bus events into spoken lines. From the first frame on, the handlers translate a level
 * start, a finished goal, or an enemy seen or killed into the exact event name that lines carry,
 * and RegisterEvent walks the level's lines for unspoken matches. TalkLine hands each match to the
 * talker of that name, so a talker must be registered before the event happens to be heard.
 * HasBeenSpoken is the state that stops a second telling.
 */
#include "survival/world/dialogs/dialogs_controller.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "survival/characters/talk/character_talk.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"

namespace Velkaro::Drovane {

std::string DialogLine::LocalizedMessage() const {
    return MessageKey.empty() ? std::string() : Engine::Localization::Get(MessageKey, "DIALOGS");
}

void DialogsController::Describe(Type<DialogsController>& type) {
    type.Inject<&DialogsController::_events>();
}

void DialogsController::OnFirstFrame() {
    // Reserved once, because clear() keeps the capacity: "ENEMY_ANIMAL_RABBIT_ENTERS_VISION" takes
    // 33 characters, so building it needs no new memory.
    _enemyEvent.reserve(64);
    _events->Subscribe(GameplayEvents::LEVEL_START, {this, &DialogsController::OnLevelStarted});
    _events->Subscribe(GameplayEvents::GOAL_COMPLETED, {this, &DialogsController::OnGoalCompleted});
    _events->Subscribe(GameplayEvents::ENEMY_ENTERS_VISION, {this, &DialogsController::OnEnemyEntersVision});
    _events->Subscribe(GameplayEvents::ENEMY_KILLED, {this, &DialogsController::OnEnemyKilled});
}

void DialogsController::OnDestroy() {
    if (EventsService* events = _events.Get())
        events->UnsubscribeAll(*this);
}

void DialogsController::RegisterTalker(CharacterTalk& talker) {
    if (std::find(_talkersList.begin(), _talkersList.end(), &talker) == _talkersList.end())
        _talkersList.emplace_back(&talker);
}

void DialogsController::UnregisterTalker(CharacterTalk& talker) {
    std::erase(_talkersList, Ref<CharacterTalk>(&talker));
}

bool DialogsController::ShouldTalkLine(const DialogLine& line, const std::string& eventName) {
    return !line.HasBeenSpoken && line.EventName == eventName;
}

void DialogsController::RegisterEvent(const std::string& eventName) {
    // A level file may carry no lines at all.
    if (!data.lines)
        return;
    for (DialogLine& line : *data.lines)
        if (ShouldTalkLine(line, eventName))
            TalkLine(line);
}

CharacterTalk* DialogsController::FindTalker(const std::string& characterName) const {
    // When two talkers share a name, the one registered first speaks. Empty references are passed
    // over.
    for (const Ref<CharacterTalk>& listed : _talkersList)
        if (listed && listed->TalkerName == characterName)
            return listed.Get();
    return nullptr;
}

void DialogsController::TalkLine(DialogLine& line) {
    // A talker that has been destroyed is no longer found.
    CharacterTalk* talker = FindTalker(line.Character);
    if (!talker)
        return;
    talker->Talk(line.LocalizedMessage());
    // Marked only after Talk returns, so an exception there leaves the line unspoken.
    line.HasBeenSpoken = true;
}

void DialogsController::OnLevelStarted(const std::any&) {
    RegisterEvent(GameplayEvents::LEVEL_START);
}

void DialogsController::OnGoalCompleted(const std::any& payload) {
    // The cast matches the stored type exactly, so the payload must be a plain Goal*. Index counts
    // from 0 and the lines from 1: Index 0 gives "GOAL_1_COMPLETED". GoalsEventsEmitter sets Index
    // before it publishes.
    if (const auto* goal = std::any_cast<Goal*>(&payload); goal && *goal)
        RegisterEvent(fmt::format("GOAL_{}_COMPLETED", (*goal)->Index + 1));
}

void DialogsController::OnEnemyEntersVision(const std::any& payload) {
    if (const std::optional<eEnemyType> type = EnemyTypeOf(payload)) {
        _enemyEvent.clear();
        fmt::format_to(std::back_inserter(_enemyEvent), "ENEMY_{}_ENTERS_VISION",
                       Engine::Strings::ToUpper(EnumName(*type)));
        RegisterEvent(_enemyEvent);
    }
}

void DialogsController::OnEnemyKilled(const std::any& payload) {
    if (const std::optional<eEnemyType> type = EnemyTypeOf(payload))
        RegisterEvent(fmt::format("ENEMY_{}_KILLED", Engine::Strings::ToUpper(EnumName(*type))));
}

} // namespace Velkaro::Drovane
