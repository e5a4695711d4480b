#pragma once

#include "engine/scene/component.h"
#include "survival/world/dialogs/dialog_line.h"

#include <any>

namespace Velkaro::Drovane {

class CharacterTalk;
class EventsService;

/// Says the level's dialog lines when their events happen, each once per level, through the talkers of the level.
class DialogsController final : public Component {
public:
    static void Describe(Type<DialogsController>& type);

    /// From the level file, when the map is built.
    DialogsModel data;

    void RegisterTalker(CharacterTalk& talker);
    void UnregisterTalker(CharacterTalk& talker);
    /// Says every unspoken line of that event, in order.
    void RegisterEvent(const std::string& eventName);
    /// Exactly that event, and not yet spoken.
    static bool ShouldTalkLine(const DialogLine& line, const std::string& eventName);
    /// A line whose talker is missing stays unspoken, for a later time of its event.
    void TalkLine(DialogLine& line);
    CharacterTalk* FindTalker(const std::string& characterName) const;

    void OnLevelStarted(const std::any& payload);
    void OnGoalCompleted(const std::any& payload);
    void OnEnemyEntersVision(const std::any& payload);
    void OnEnemyKilled(const std::any& payload);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    std::vector<Ref<CharacterTalk>> _talkersList;
    Injected<EventsService> _events;
    /// The name of an enemy's event, in a text that keeps its room: enemies come into sight all through a fight.
    std::string _enemyEvent;
};

} // namespace Velkaro::Drovane
