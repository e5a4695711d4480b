/*
 * Declares the script commands that wait, either for seconds or for events. The event waits are
 * their own listeners: `Parse` fills the list of names, then `Process` registers the command with
 * the event service, which reports through `OnEvent`.
 */
#pragma once

#include "presentation/scripts/txt_command.h"
#include "presentation/scripts/txt_event_service.h"

namespace Velkaro::Core {

class ITxtCommandsSelectService;

/// WAIT seconds
class TxtCommandWait final : public TxtCommandBase {
public:
    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    float _time = 0;
};

/// WAIT_MULTI_EVENT event...
class TxtCommandWaitMultipleEvents : public TxtCommandBase, public ITxtEventReceiver {
public:
    static void Describe(Type<TxtCommandWaitMultipleEvents>& type);

    // `TxtCommandWaitEvent` inherits this; its input lock is requested separately, in `Process`.
    eLockType BlockType() const override { return eLockType::None; }
    void Parse(std::string_view line) override;
    Routine Process() override;
    void OnEvent(std::string_view eventName) override;

protected:
    Injected<ITxtEventService> _eventService;
    std::vector<std::string> _events;

private:
    // Once set it stays set, so each wait needs a fresh command object.
    bool _eventReached = false;
};

/// WAIT_EVENT event [lockInput] [CHECK_HISTORY]
class TxtCommandWaitEvent final : public TxtCommandWaitMultipleEvents {
public:
    static void Describe(Type<TxtCommandWaitEvent>& type);

    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    Injected<ITxtCommandsSelectService> _selectService;
    bool _lockInput = false;
    bool _checkHistory = false;
};

} // namespace Velkaro::Core
