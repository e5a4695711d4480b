#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

class HttpRequest;

} // namespace Velkaro::Engine

namespace Velkaro::Core {

class CallBase;
class CoreServerSettings;
class IJsonSystem;
class IMessageBusGlobalSubscriber;
class ISecuritySigner;
class IWebCallScheduler;

class IWebCallEngine {
public:
    virtual ~IWebCallEngine() = default;

    virtual void AddNewCall(std::shared_ptr<CallBase> newCall) = 0;
    /// Starts the send loop anew.
    virtual void InitEngine() = 0;
    /// Drops every call that waits or is under way, without an outcome, and is then ready for new ones.
    virtual void Stop() = 0;
};

/// Debug switches that an asset may carry. The engine applies none of them.
class WebCallJsonEngineSettings : public Asset {
public:
    static void Describe(Type<WebCallJsonEngineSettings>& type);

    float sendDelay = 0;
    float receiveDelay = 0;
    bool forceCallReply = false;
    std::string forcedCallReplyContent = "NO_CONTENT";
};

/// Whether a code only says that a feature met no error, so that a failure with it is not the server's.
bool IsNoneCode(int errorCode);

/// The only way to the game server: posts the calls one at a time, signed, and reads each reply into its call.
class WebCallJsonEngine : public Component, public IWebCallEngine {
public:
    static void Describe(Type<WebCallJsonEngine>& type);

    void AddNewCall(std::shared_ptr<CallBase> newCall) override;
    void InitEngine() override;
    void Stop() override;

private:
    using CallPtr = std::shared_ptr<CallBase>;

    void OnCreate() override { InitEngine(); }

    void DoProcessCall(CallPtr call);
    Routine SendLoop();
    Routine Send(CallPtr call);
    HttpRequest Post(const CallBase& call) const;

    void OnNetworkError(const CallPtr& call, const std::string& text);
    void OnReply(const CallPtr& call, std::string text);
    void OnUnreadableReply(const CallPtr& call, const std::exception& error, const std::string& text);
    void OnClientError(const CallPtr& call, const std::exception& error, const std::string& text);
    void Conclude(const CallPtr& call, const std::string& text);

    Injected<IWebCallScheduler> _scheduler;
    Injected<ISecuritySigner> _signer;
    Injected<CoreServerSettings> _settings;
    Injected<IJsonSystem> _json;
    Injected<IMessageBusGlobalSubscriber> _messageBus;
    RoutineHandle _sendLoop;
};

} // namespace Velkaro::Core
