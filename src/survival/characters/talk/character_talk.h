#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <string>

namespace Velkaro::Engine {
class CanvasGroup;
class Label;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class EventsService;

/// A character's speech bubble: it fades in, reveals each queued line letter by letter, holds it, and fades out when
/// nothing is left to say. The bus hears when a talk begins and ends.
class CharacterTalk : public Component {
public:
    static void Describe(Type<CharacterTalk>& type);

    /// Said after what is queued already.
    void Talk(const std::string& message);
    void Test(const std::string& message) { Talk(message); }
    /// Hides the bubble and its text.
    void Onable();

    Routine DialogRoutine();
    Routine RevealLine(std::string message);
    Routine Fade(float from, float to, float duration);
    bool IsTalking() const { return _currentRoutine.IsRunning(); }

    /// The name by which the level's dialog lines address this talker.
    std::string TalkerName = "Player";
    float charsPerSecond = 20;
    float fadeDuration = 0.2f;
    float delayAfterLine = 2;

private:
    /// A character pooled in mid-line starts afresh when it comes back.
    void OnDisable() override;
    void StartTalking();

    Injected<EventsService> _eventsService;
    Ref<Engine::CanvasGroup> _dialog;
    Ref<Engine::Label> _label;
    std::deque<std::string> _messageQueue;
    RoutineHandle _currentRoutine;
};

} // namespace Velkaro::Drovane
