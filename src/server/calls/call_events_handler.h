#pragma once

#include "engine/container/container.h"
#include "server/calls/call_events.h"

namespace Velkaro::Core {

class IAnalyticsProvider;
class IAssertionSystem;
class IMessageBusGlobalSubscriber;

class IWebCallEngineEventsHandler {
public:
    virtual ~IWebCallEngineEventsHandler() = default;

    virtual void OnCallStarted(const CallStartedEvent& event) = 0;
    virtual void OnCallSuccess(const CallSuccessEvent& event) = 0;
    virtual void OnCallClientError(const CallClientErrorEvent& event) = 0;
    virtual void OnCallServerError(const CallServerErrorEvent& event) = 0;
};

/// Reports every stage of every call to analytics, and never the session.
class WebCallJsonEngineEventsHandler : public Object,
                                       public IWebCallEngineEventsHandler,
                                       public IInitializable,
                                       public IDisposable {
public:
    static void Describe(Type<WebCallJsonEngineEventsHandler>& type);

    void Initialize() override;
    void Dispose() override;

    void OnCallStarted(const CallStartedEvent& event) override;
    void OnCallSuccess(const CallSuccessEvent& event) override;
    void OnCallClientError(const CallClientErrorEvent& event) override;
    void OnCallServerError(const CallServerErrorEvent& event) override;
    void OnProxyErrorEvent(const CallProxyErrorEvent& event);

private:
    void ReportReply(std::string name, std::string_view reply, std::initializer_list<std::string> stage);
    void AssertNoError(int errorCode, const std::string& message);

    Injected<IMessageBusGlobalSubscriber> _messageBus;
    Injected<IAnalyticsProvider> _analyticsProvider;
    Injected<IAssertionSystem> _assertion;
};

} // namespace Velkaro::Core
