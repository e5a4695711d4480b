/*
 * Checks a paid draw against the game data, the server's clock and the player's balance, then
 * sends it to the server. The checks run in order and the first failure ends the launch with its
 * own error code, before a call is created. The local balance is read but not changed here.
 */
#include "systems/spins/gacha_spin_system.h"

#include "engine/reflect/type.h"
#include "model/game_static_model.h"
#include "rules/error_codes.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/prize_calls.h"
#include "server/clock/server_time_controller.h"
#include "systems/user/user_controller.h"

namespace Velkaro::Core {
namespace Gachas {

// LaunchSpin dereferences these four without checks, so each has to be injected before the first
// launch.
void GachaSpinSystem::Describe(Type<GachaSpinSystem>& type) {
    type.Inject<&GachaSpinSystem::_gameStaticModel>();
    type.Inject<&GachaSpinSystem::_serverTime>();
    type.Inject<&GachaSpinSystem::_userController>();
    type.Inject<&GachaSpinSystem::_callFactory>();
}

void GachaSpinSystem::LaunchSpin(const std::string& spinId, OnSpinSuccess spinSuccessCallback,
                                 OnSpinError spinErrorCallback) {
    const auto spin = _gameStaticModel->GetGachaSpin(spinId);
    if (!spin)
        return CallSpinErrorCallback(ErrorCodes::SpinNotFound, spinErrorCallback);
    if (!spin->active)
        return CallSpinErrorCallback(ErrorCodes::SpinNotActive, spinErrorCallback);
    const DateTime now = _serverTime->GetServerTime();
    // The window includes its start and excludes its end: a spin that runs from 10:00 to 12:00
    // passes at 10:00 and fails at 12:00.
    if (now < spin->start_date || now >= spin->end_date)
        return CallSpinErrorCallback(ErrorCodes::SpinInvalidDate, spinErrorCallback);
    // An exact balance is enough: with a price of 10, 10 passes and 9 fails.
    if (_userController->GetResourceAmount(spin->resource) < spin->amount)
        return CallSpinErrorCallback(ErrorCodes::SpinNotEnoughResources, spinErrorCallback);

    const auto call = _callFactory->Create<CallSpinLaunch>();
    call->SetSpin(spinId);
    // The callbacks are captured by value because the answer may come after this method has
    // returned. The cast holds because the call was created above as a CallSpinLaunch.
    call->Call({this,
                [spinSuccessCallback](CallBase& done) {
                    if (spinSuccessCallback)
                        spinSuccessCallback(static_cast<CallSpinLaunch&>(done).prizes);
                }},
               {this, [spinErrorCallback](CallBase&) {
                    CallSpinErrorCallback(ErrorCodes::ResultCallError, spinErrorCallback);
                }});
}

// An empty std::function would throw when called, so a caller may leave the callback out.
void GachaSpinSystem::CallSpinErrorCallback(int errorCode, const OnSpinError& spinErrorCallback) {
    if (spinErrorCallback)
        spinErrorCallback(errorCode);
}

} // namespace Gachas

void DIGachaInstaller::InstallBindings(Container& container) {
    container.Bind<Gachas::GachaSpinSystem>();
}

} // namespace Velkaro::Core
