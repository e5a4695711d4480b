#pragma once

#include "kernel/analytics/analytics_events.h"

namespace Velkaro::Core {

/// Where every module reports its analytics. Nothing is queued or retried.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual void Initialize(const std::string& country, const std::string& continent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCurrencyCode(const std::string& currencyCode) = 0;
    virtual void Resume() = 0;
    virtual bool SendEvent(const IEvent& analyticsEvent) = 0;
    /// For events that only the attribution service is to hear.
    virtual bool SendEventToAppsflyer(const IEvent& analyticsEvent) = 0;
};

} // namespace Velkaro::Core
