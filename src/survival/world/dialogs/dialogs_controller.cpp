#include "survival/world/dialogs/dialogs_controller.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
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
    _events->Subscribe(GameplayEvents::LEVEL_START, {this, &DialogsController::OnLevelStarted});
    _events->Subscribe(GameplayEvents::GOAL_COMPLETED, {this, &DialogsController::OnGoalCompleted});
    _events->Subscribe(GameplayEvents::ENEMY_ENTERS_VISION, {this, &DialogsController::OnEnemyEntersVision});
    _events->Subscribe(GameplayEvents::ENEMY_KILLED, {this, &DialogsController::OnEnemyKilled});
}

void DialogsController::OnDestroy() {
    if (EventsService* events = _events.Get())
        events->UnsubscribeAll(*this);
}

void DialogsController::RegisterTalker(IDialogTalker& talker) {
    if (std::none_of(_talkersList.begin(), _talkersList.end(), [&](const Talker& t) { return t.talker == &talker; }))
        _talkersList.push_back({&talker, dynamic_cast<Object*>(&talker)});
}

void DialogsController::UnregisterTalker(IDialogTalker& talker) {
    std::erase_if(_talkersList, [&](const Talker& listed) { return listed.talker == &talker; });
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

IDialogTalker* DialogsController::FindTalker(const std::string& characterName) const {
    for (const Talker& listed : _talkersList)
        if (listed.lifetime && listed.talker->TalkerName() == characterName)
            return listed.talker;
    return nullptr;
}

void DialogsController::TalkLine(DialogLine& line) {
    IDialogTalker* talker = FindTalker(line.Character);
    if (!talker)
        return;
    talker->Talk(line.LocalizedMessage());
    line.HasBeenSpoken = true;
}

void DialogsController::OnLevelStarted(const std::any&) {
    RegisterEvent(GameplayEvents::LEVEL_START);
}

void DialogsController::OnGoalCompleted(const std::any& payload) {
    if (const auto* goal = std::any_cast<Goal*>(&payload); goal && *goal)
        RegisterEvent(fmt::format("GOAL_{}_COMPLETED", (*goal)->Index + 1));
}

void DialogsController::OnEnemyEntersVision(const std::any& payload) {
    if (const std::optional<eEnemyType> type = EnemyTypeOf(payload))
        RegisterEvent(fmt::format("ENEMY_{}_ENTERS_VISION", Engine::Strings::ToUpper(EnumName(*type))));
}

void DialogsController::OnEnemyKilled(const std::any& payload) {
    if (const std::optional<eEnemyType> type = EnemyTypeOf(payload))
        RegisterEvent(fmt::format("ENEMY_{}_KILLED", Engine::Strings::ToUpper(EnumName(*type))));
}

} // namespace Velkaro::Drovane
