#pragma once

#include "kernel/analytics/analytics_events.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton.h"
#include "model/fwd.h"
#include "modules/fwd.h"
#include "modules/resources/resource_controller.h"
#include "server/fwd.h"

namespace Velkaro::Kelm {

/// The city's design events. It watches the population only once it has been initialised, which the root does not do.
class GAAnalyticsUseCases : public Core::Singleton<GAAnalyticsUseCases>, public Prototype::IResourceObserver {
public:
    static void Describe(Type<GAAnalyticsUseCases>& type);

    void SendAnalytics_PopulationChanged(int population) const;
    void SendAnalytics_InnovationUnlocked(const std::string& innovationId) const;
    void SendAnalytics_ProsperityStart(int level) const;
    void SendAnalytics_ProsperityCompleted(int level) const;
    void SendAnalytics_Video(Core::VideoAdEvent::VIDEO_AD_EVENT_ACTION videoEvent) const;
    /// Whole hours since the player's first session.
    int GetUserTotalHours() const;

    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;

    Injected<Core::UserModel> _userModel;
    Injected<Core::ServerTimeController> _serverTimeController;
    Injected<Core::IAnalyticsProvider> _analyticsProvider;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
};

} // namespace Velkaro::Kelm
