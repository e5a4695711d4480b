/*
 * Holds a script back for a span of time or until a named event arrives. An event wait listens
 * only while its `Process` runs: `OnEvent` raises a flag, and the suspended routine waits for that
 * flag. The single-event form reuses this with a list of one name, after its own history check and
 * input lock.
 */
#include "presentation/scripts/wait_commands.h"

#include "engine/reflect/type.h"
#include "presentation/scripts/txt_command_ports.h"
#include "presentation/ui/input_constants.h"

namespace Velkaro::Core {

void TxtCommandWait::Parse(std::string_view line) {
    _time = CommandTokens(line).Float(1);
}

Routine TxtCommandWait::Process() {
    co_await Seconds(_time);
}

void TxtCommandWaitMultipleEvents::Describe(Type<TxtCommandWaitMultipleEvents>& type) {
    type.Inject<&TxtCommandWaitMultipleEvents::_eventService>();
}

void TxtCommandWaitMultipleEvents::Parse(std::string_view line) {
    _events = CommandTokens(line).From(1);
}

Routine TxtCommandWaitMultipleEvents::Process() {
    _eventService->AddListener(*this);
    // One listed name is enough: with `A B`, sending B alone ends the wait.
    co_await Until([this] { return _eventReached; });
    _eventService->RemoveListener(*this);
}

void TxtCommandWaitMultipleEvents::OnEvent(std::string_view eventName) {
    if (std::ranges::find(_events, eventName) != _events.end())
        _eventReached = true;
}

void TxtCommandWaitEvent::Describe(Type<TxtCommandWaitEvent>& type) {
    type.Base<TxtCommandWaitMultipleEvents>();
    type.Inject<&TxtCommandWaitEvent::_selectService>();
}

void TxtCommandWaitEvent::Parse(std::string_view line) {
    const CommandTokens tokens(line);
    _events = {tokens.Text(1)};
    _lockInput = tokens.Has(2) && tokens.Bool(2);
    _checkHistory = tokens.HasFlag("CHECK_HISTORY");
}

Routine TxtCommandWaitEvent::Process() {
    // Checked before locking, so an event already sent ends the command with input untouched.
    if (_checkHistory && _eventService->HasBeenFired(_events.front()))
        co_return;
    if (_lockInput)
        _selectService->Lock(InputConstants::LOCK_ALL_FILTER);
    co_await TxtCommandWaitMultipleEvents::Process();
}

} // namespace Velkaro::Core
