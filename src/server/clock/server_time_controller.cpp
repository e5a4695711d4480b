/*
 * Works out the server's time from one reference and the device's clock, and posts an event about
 * once a second. The reference and the device's time are stored together, as the sum is right only
 * if both belong to the same moment.
 */
#include "server/clock/server_time_controller.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "kernel/bus/message_bus.h"

namespace Velkaro::Core {
namespace {

int DeviceTimestamp() {
    return static_cast<int>(DateTime::UtcNow().UnixSeconds());
}

} // namespace

void ServerTimeController::Describe(Type<ServerTimeController>& type) {
    type.Inject<&ServerTimeController::_messageBus>();
}

void ServerTimeController::SetServerReferenceTime(int unixSeconds) {
    _serverReferenceTime = unixSeconds;
    _localTimeWhenReferenceSetted = DeviceTimestamp();
}

int ServerTimeController::GetDelta() const {
    return static_cast<int>(std::int64_t{DeviceTimestamp()} - _localTimeWhenReferenceSetted);
}

int ServerTimeController::GetServerTimestamp() const {
    // A reference of 1000 set at device time 5000 gives 1060 when the device shows 5060.
    return static_cast<int>(std::int64_t{_serverReferenceTime} + GetDelta());
}

DateTime ServerTimeController::GetServerTime() const {
    return DateTime::FromUnixSeconds(GetServerTimestamp());
}

int ServerTimeController::GetHoursDifferenceWithServer() const {
    // Whole division drops the rest: 19800 seconds give 5.
    return Engine::Time::ZoneOffsetSeconds() / 3600;
}

void ServerTimeController::Tick() {
    if (_timeElapsed < 1) {
        _timeElapsed += Engine::Time::Delta();
        return;
    }
    // Keeps the excess for the next second: 1.25 leaves 0.25.
    _timeElapsed -= 1;
    _messageBus->Notify(SecondElapsedEvent{GetServerTimestamp()});
}

} // namespace Velkaro::Core
