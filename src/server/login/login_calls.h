/*
 * Declares the calls that register a player and log one in, over a base that deals with the reply
 * they share. The base fixes the order: session and clock, game data, `FinishedOk`, then the
 * success callback. A derived call supplies its command, the parameters it can find by itself in
 * `OnInject`, and its changes to the stored player in `FinishedOk`. The base uses
 * `shared_from_this()`, so an instance has to be owned by a shared pointer.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/routine/routine.h"
#include "platform/fwd.h"
#include "server/calls/call_base.h"

#include <vector>

namespace Velkaro::Core {

class CallFactory;
class IGenericDownloader;
class IUserController;

/// Takes the session and the clock from its reply, and succeeds only once the game data is in the static model.
class CallUserRegisterLoginBase : public CallBase {
public:
    struct GameDataBundle {
        static void Describe(Type<GameDataBundle>& type);

        std::string bundleName;
        /// The MD5 of the bundle's plain text.
        std::string crc;
    };

    static void Describe(Type<CallUserRegisterLoginBase>& type);

    void SetLang(std::string language) { AddParameter("lang", std::move(language)); }
    void SetChats(const std::vector<std::string>& chats);
    void SetIDFA(std::string id) { AddParameter("IDFA", std::move(id)); }
    void SetIDFV(std::string id) { AddParameter("IDFV", std::move(id)); }

    // Tells which bundle the game data is in. Reading that data into the call can overwrite this
    // field, so copy what is needed afterwards.
    GameDataBundle gameDataBundle;
    std::string session;
    /// The server's time, in Unix seconds.
    int time_reference = 0;
    OrderedMap<std::string, std::vector<std::string>> chat_history;

protected:
    explicit CallUserRegisterLoginBase(std::string command);

    /// Runs when the game data is there, before the success callback.
    virtual void FinishedOk() = 0;

private:
    bool ShouldSendBiGameEvents() const override { return false; }
    // Holds back the base's success step until the data is ready. Derived calls hook into
    // `FinishedOk` instead of overriding this.
    void OnTerminatedOk() override;

    Routine DownloadBundle(std::shared_ptr<CallBase> keepAlive);
    // False when the text raises an `Error` or the model does not accept it; the caller then falls
    // back on the server.
    bool UseDownloadedBundle(const std::string& text);
    void RefreshGameData();
    // The one way to success. It runs the success callback, so each path calls it once, as its
    // last step.
    void Finish();

    Injected<IUserController> _userController;
    Injected<IGenericDownloader> _genericDownloader;
    Injected<CallFactory> _callFactory;
};

class CallUserLogin : public CallUserRegisterLoginBase {
public:
    static void Describe(Type<CallUserLogin>& type);

    CallUserLogin() : CallUserRegisterLoginBase("User/Login") {}
    void SetIdUser(std::string id) { AddParameter("id_user", std::move(id)); }
    // A login does not count as a change; a registration keeps the base's answer.
    bool ChangesServerState() const override { return false; }

    bool first_session_of_day = false;

private:
    void OnInject() override;
    void FinishedOk() override;
};

class CallUserRegister : public CallUserRegisterLoginBase {
public:
    static void Describe(Type<CallUserRegister>& type);

    CallUserRegister() : CallUserRegisterLoginBase("User/Register") {}
    void SetDevice(std::string device) { AddParameter("device", std::move(device)); }
    // Goes together with `SetSocialNetwork`, and only for a player who is signed in.
    void SetSocialNetworkId(std::string id) { AddParameter("socialNetworkId", std::move(id)); }
    void SetSocialNetwork(std::string network) { AddParameter("socialNetwork", std::move(network)); }
    void SetAppsflyerId(std::string id) { AddParameter("appsflyer_id", std::move(id)); }
    // Goes as the text `1` or `0`, not as a JSON boolean.
    void SetIsACallDebug(bool debug) { AddParameter("debug", debug ? "1" : "0"); }

private:
    void OnInject() override;
    void FinishedOk() override;

    Injected<Platform::IDeviceInfo> _deviceInfo;
};

} // namespace Velkaro::Core
