#pragma once

#include "engine/scene/installer.h"
#include "model/records/prize_records.h"

#include <functional>

namespace Velkaro::Core {

class CallFactory;
class IGameStaticModel;
class ServerTimeController;
class UserController;

namespace Gachas {

/// Launches the paid draws of the game data. The server takes the price and draws the prizes.
class GachaSpinSystem : public Object {
public:
    using OnSpinSuccess = std::function<void(const std::vector<GachaPrizesModel>&)>;
    /// Gets one of `ErrorCodes`.
    using OnSpinError = std::function<void(int)>;

    static void Describe(Type<GachaSpinSystem>& type);

    void LaunchSpin(const std::string& spinId, OnSpinSuccess spinSuccessCallback, OnSpinError spinErrorCallback);
    static void CallSpinErrorCallback(int errorCode, const OnSpinError& spinErrorCallback);

private:
    Injected<IGameStaticModel> _gameStaticModel;
    Injected<ServerTimeController> _serverTime;
    Injected<UserController> _userController;
    Injected<CallFactory> _callFactory;
};

} // namespace Gachas

class DIGachaInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
