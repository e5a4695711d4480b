/*
 * Sends analytics events for population, innovations, prosperity and videos. Those for population
 * are set off by the resources system, which the class observes from initialization to disposal;
 * the others go out when a caller asks. Population and prosperity events carry the hours since the
 * player's first session as their value.
 */
#include "city/simulation/analytics/ga_analytics_use_cases.h"

#include "city/simulation/resources/resource.h"
#include "engine/core/math.h"
#include "engine/reflect/type.h"
#include "kernel/analytics/analytics_provider.h"
#include "model/user_model.h"
#include "modules/resources/resources_system.h"
#include "server/clock/server_time_controller.h"

namespace Velkaro::Kelm {

using Core::DesignEvent;

namespace {

constexpr int SecondsPerHour = 3600;

// Gives both prosperity events one shape, so that they differ only in the step: level 4 started
// after 12 hours has the parts Prosperity, 4 and STARTED and the value 12.
DesignEvent ProsperityEvent(int level, const char* step, int hours) {
    return DesignEvent("PROSPERITY", {}, {"Prosperity", std::to_string(level), step}, float(hours));
}

} // namespace

void GAAnalyticsUseCases::Describe(Type<GAAnalyticsUseCases>& type) {
    type.Inject<&GAAnalyticsUseCases::_userModel>();
    type.Inject<&GAAnalyticsUseCases::_serverTimeController>();
    type.Inject<&GAAnalyticsUseCases::_analyticsProvider>();
    type.Inject<&GAAnalyticsUseCases::_resourcesSystem>();
}

void GAAnalyticsUseCases::InitializeInternal() {
    _resourcesSystem->AddObserver(this);
}

void GAAnalyticsUseCases::DisposeInternal() {
    // Pairs with `AddObserver`: the resources system was given a pointer to this object and must
    // not call it after disposal.
    _resourcesSystem->RemoveObserver(this);
}

void GAAnalyticsUseCases::OnResourceChanged(Prototype::IResourceController& resource, double) {
    // The amount is tested first, so a population of 0 sends nothing and the resource's name is
    // not even converted.
    if (resource.Amount() > 0 && ResourcesUtils::ToResource(resource.Resource()) == eResource::POPULATION)
        SendAnalytics_PopulationChanged(ToInt(resource.Amount()));
}

void GAAnalyticsUseCases::SendAnalytics_PopulationChanged(int population) const {
    _analyticsProvider->SendEvent(DesignEvent(
        "PROGRESS", {}, {"Progress", "Map_01", "Population", std::to_string(population)}, float(GetUserTotalHours())));
}

void GAAnalyticsUseCases::SendAnalytics_InnovationUnlocked(const std::string& innovationId) const {
    _analyticsProvider->SendEvent(DesignEvent("INNOVATIONS", {}, {"Innovations", innovationId}));
}

void GAAnalyticsUseCases::SendAnalytics_ProsperityStart(int level) const {
    _analyticsProvider->SendEvent(ProsperityEvent(level, "STARTED", GetUserTotalHours()));
}

void GAAnalyticsUseCases::SendAnalytics_ProsperityCompleted(int level) const {
    _analyticsProvider->SendEvent(ProsperityEvent(level, "COMPLETED", GetUserTotalHours()));
}

void GAAnalyticsUseCases::SendAnalytics_Video(Core::VideoAdEvent::VIDEO_AD_EVENT_ACTION videoEvent) const {
    // The type is fixed, so each video is reported as rewarded, whatever the action.
    _analyticsProvider->SendEvent(Core::VideoAdEvent(videoEvent, "", "", Core::VideoAdEvent::VIDEO_AD_TYPE::Rewarded));
}

int GAAnalyticsUseCases::GetUserTotalHours() const {
    // The remainder is dropped: 7199 seconds since the first session give 1 hour, and 3599 give 0.
    return (_serverTimeController->GetServerTimestamp() - _userModel->first_session) / SecondsPerHour;
}

} // namespace Velkaro::Kelm
