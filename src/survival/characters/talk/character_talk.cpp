/*
 * Says queued lines through one coroutine at a time. Talk appends to the queue and starts
 * DialogRoutine only if none is running. The routine publishes the start, fades the bubble in,
 * drains the queue line by line, fades out and publishes the end. Lines that arrive meanwhile are
 * picked up by the loop or by a fresh run. Disabling drops both the routine handle and the queue.
 */
#include "survival/characters/talk/character_talk.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "survival/world/events/events_service.h"

#include <algorithm>

namespace Velkaro::Drovane {

void CharacterTalk::Describe(Type<CharacterTalk>& type) {
    type.InjectOptional<&CharacterTalk::_eventsService>();
    type.Field<&CharacterTalk::TalkerName>("TalkerName");
    type.Field<&CharacterTalk::_dialog>("dialog");
    type.Field<&CharacterTalk::_label>("label");
    type.Field<&CharacterTalk::charsPerSecond>("charsPerSecond");
    type.Field<&CharacterTalk::fadeDuration>("fadeDuration");
    type.Field<&CharacterTalk::delayAfterLine>("delayAfterLine");
    type.Operation<&CharacterTalk::Talk>("Talk");
    type.Operation<&CharacterTalk::Test>("Test");
    type.Operation<&CharacterTalk::Onable>("Onable");
}

void CharacterTalk::Talk(const std::string& message) {
    _messageQueue.push_back(message);
    if (!_currentRoutine.IsRunning())
        StartTalking();
}

void CharacterTalk::StartTalking() {
    // Nothing starts while the component is inactive; the line just stays in the queue.
    if (IsActiveAndEnabled())
        _currentRoutine = StartRoutine(DialogRoutine());
}

void CharacterTalk::Onable() {
    if (_dialog)
        _dialog->Owner().SetActive(false);
    if (_label)
        _label->SetMaxVisibleCharacters(0);
}

void CharacterTalk::OnDisable() {
    _currentRoutine = {};
    _messageQueue.clear();
    Onable();
}

Routine CharacterTalk::DialogRoutine() {
    if (_eventsService)
        _eventsService->Publish(GameplayEvents::DIALOG_START);
    if (_dialog)
        _dialog->Owner().SetActive(true);
    if (_label)
        _label->SetMaxVisibleCharacters(0);
    co_await Fade(0, 1, fadeDuration);
    while (!_messageQueue.empty()) {
        // The line is moved out before the first wait, so the routine owns its text whatever
        // happens to the queue meanwhile.
        std::string message = std::move(_messageQueue.front());
        _messageQueue.pop_front();
        co_await RevealLine(std::move(message));
        co_await Seconds(delayAfterLine);
    }
    co_await Fade(1, 0, fadeDuration);
    if (_dialog)
        _dialog->Owner().SetActive(false);
    if (_eventsService)
        _eventsService->Publish(GameplayEvents::DIALOG_END);
    _currentRoutine = {};
    // A line that came during the fade-out starts the next run.
    if (!_messageQueue.empty())
        StartTalking();
}

Routine CharacterTalk::RevealLine(std::string message) {
    if (!_label)
        co_return;
    _label->SetText(message);
    _label->SetMaxVisibleCharacters(0);
    const int count = _label->CharacterCount();
    for (int shown = 1; shown <= count; ++shown) {
        _label->SetMaxVisibleCharacters(shown);
        // At 20 characters per second each letter waits 0.05 s, so a line of ten takes about half
        // a second.
        co_await Seconds(1 / charsPerSecond);
    }
}

Routine CharacterTalk::Fade(float from, float to, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        if (_dialog)
            _dialog->SetAlpha(from + (to - from) * std::clamp(elapsed / duration, 0.f, 1.f));
        co_await NextFrame();
    }
    // Lands exactly on the end value, also when a duration of 0 skips the loop.
    if (_dialog)
        _dialog->SetAlpha(to);
}

} // namespace Velkaro::Drovane
