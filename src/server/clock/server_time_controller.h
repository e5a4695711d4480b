#pragma once

#include "engine/container/container.h"
#include "engine/text/date_time.h"
#include "kernel/time/time_provider.h"

namespace Velkaro::Core {

class IMessageBusGlobalSubscriber;

/// The server's time at login plus what has passed on the device since. Before a login, the device's own time.
/// An `Object`, so that caches can keep a reference to it as their clock.
class ServerTimeController : public Object, public ITickable, public ITimeProvider {
public:
    /// Posted about once a second.
    struct SecondElapsedEvent {
        int time = 0;
    };

    static void Describe(Type<ServerTimeController>& type);

    int ServerReferenceTime() const { return _serverReferenceTime; }
    void SetServerReferenceTime(int unixSeconds);

    /// The seconds since the reference was set.
    int GetDelta() const;
    int GetServerTimestamp() const;
    DateTime GetServerTime() const;
    /// The device's zone, in whole hours from UTC.
    int GetHoursDifferenceWithServer() const;

    int Time() const override { return GetServerTimestamp(); }
    void Tick() override;

private:
    Injected<IMessageBusGlobalSubscriber> _messageBus;
    int _serverReferenceTime = 0;
    int _localTimeWhenReferenceSetted = 0;
    float _timeElapsed = 0;
};

} // namespace Velkaro::Core
