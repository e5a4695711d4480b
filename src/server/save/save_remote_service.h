#pragma once

#include "server/calls/call_base.h"

namespace Velkaro::Core {

class CallFactory;

class CallSaveData : public CallWithSession {
public:
    CallSaveData() : CallWithSession("/Save/SaveData") {}
    void SetDataTime(int unixSeconds) { AddParameter("data_time", std::to_string(unixSeconds)); }
    void SetDataName(std::string name) { AddParameter("data_name", std::move(name)); }
    void SetBody(std::string compressed) { AddParameter("body", std::move(compressed)); }
};

class CallLoadData : public CallWithSession {
public:
    static void Describe(Type<CallLoadData>& type);

    CallLoadData() : CallWithSession("/Save/LoadData") {}
    void SetDataName(std::string name) { AddParameter("data_name", std::move(name)); }
    bool ChangesServerState() const override { return false; }

    std::string body;
};

struct RemoteSaveError {
    std::string text;
    /// The server was never reached, so what it holds is still unknown.
    bool noConnection = false;
};

/// Moves a save's text to and from the server. Each operation answers once, through one of its callbacks.
class ISaveRemoteService {
public:
    using Loaded = Action<const std::string&>;
    using Failed = Action<const RemoteSaveError&>;

    virtual ~ISaveRemoteService() = default;

    virtual void Save(const std::string& dataName, const std::string& content, Action<> onSaved, Failed onError) = 0;
    virtual void LoadServerCall(const std::string& dataName, Loaded onLoaded, Failed onError) = 0;
    /// From the copy that the server publishes on the static host.
    virtual void LoadWebRequest(const std::string& dataName, Loaded onLoaded, Failed onError) = 0;
};

class SaveRemoteServiceCore : public Object, public ISaveRemoteService {
public:
    static void Describe(Type<SaveRemoteServiceCore>& type);

    void Save(const std::string& dataName, const std::string& content, Action<> onSaved, Failed onError) override;
    void LoadServerCall(const std::string& dataName, Loaded onLoaded, Failed onError) override;
    void LoadWebRequest(const std::string& dataName, Loaded onLoaded, Failed onError) override;

private:
    CallBase::Callback ReportAs(std::string_view operation, Failed onError);
    /// Throws when the user id cannot form one.
    std::string StaticCopyUrl(const std::string& dataName) const;

    Injected<CallFactory> _callFactory;
    Injected<ServerTimeController> _serverTimeController;
    Injected<CoreServerSettings> _serverSettings;
    Injected<UserModel> _userModel;
};

} // namespace Velkaro::Core
