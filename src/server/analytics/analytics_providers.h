/*
 * Declares the adapters that put outside analytics services behind one interface,
 * IAnalyticsProvider. Their base gives the optional calls harmless defaults, so a derived class
 * must supply Initialize and SendEvent and may leave the rest. An event arrives as a plain IEvent,
 * and a provider finds its real type at run time, for which the base offers As.
 */
#pragma once

#include "engine/container/injected.h"
#include "kernel/analytics/analytics_events.h"
#include "kernel/analytics/analytics_provider.h"
#include "platform/fwd.h"

namespace Velkaro::Core {

class AnalyticsSettings;

/// One outside service behind the controller. It overrides only what it has a use for.
class AnalyticsProviderBase : public Object, public IAnalyticsProvider {
public:
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    // Ignores the event and answers false; of the providers declared here, EditorAnalyticsProvider
    // alone overrides it.
    bool SendEventToAppsflyer(const IEvent&) override { return false; }

protected:
    template <class Event>
    static const Event* As(const IEvent& event) {
        // Casting a pointer gives null for another kind of event, where casting a reference would
        // throw, so callers can chain tests. A class derived from Event matches too: test the
        // derived type before its base.
        return dynamic_cast<const Event*>(&event);
    }
};

class GameAnalyticsProvider : public AnalyticsProviderBase {
public:
    static void Describe(Type<GameAnalyticsProvider>& type);

    void Initialize(const std::string& country, const std::string& continent) override;
    bool SendEvent(const IEvent& event) override;

private:
    // Overloads are chosen by static type, so an IEvent has to be narrowed before one of these can
    // take it.
    void Send(const ResourceEvent& event);
    void Send(const ErrorEvent& event);
    void Send(const VideoAdEvent& event);

    Injected<Platform::IGameAnalyticsService> _service;
    Injected<AnalyticsSettings> _analyticsSettings;
};

class FirebaseAnalyticsProvider : public AnalyticsProviderBase {
public:
    static void Describe(Type<FirebaseAnalyticsProvider>& type);

    bool IsInitialized() const { return _initialized; }
    void Initialize(const std::string& country, const std::string& continent) override;
    void SetUserId(const std::string& userId) override;
    bool SendEvent(const IEvent& event) override;

private:
    bool SendName(const std::string& name);

    Injected<Platform::IMobileAnalyticsService> _service;
    Injected<Platform::IConsentService> _consent;
    // Stays false until the provider sets it; outsiders can only read it, through IsInitialized.
    bool _initialized = false;
};

class FacebookAnalyticsProvider : public AnalyticsProviderBase {
public:
    static void Describe(Type<FacebookAnalyticsProvider>& type);

    void Initialize(const std::string& country, const std::string& continent) override;
    void Resume() override;
    bool SendEvent(const IEvent& event) override;

private:
    Injected<Platform::ISocialEventsService> _service;
    Injected<AnalyticsSettings> _analyticsSettings;
};

/// Turns events into lines for the logging facade.
class EditorAnalyticsProvider : public AnalyticsProviderBase {
public:
    // Injects nothing, hence no Describe here.
    void Initialize(const std::string& country, const std::string& continent) override;
    bool SendEvent(const IEvent& event) override;
    bool SendEventToAppsflyer(const IEvent& event) override;

    /// None for a kind of event that it does not know.
    static std::optional<std::string> TextOf(const IEvent& event);
};

} // namespace Velkaro::Core
