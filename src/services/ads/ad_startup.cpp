/*
 * Connects the ads to the start and the end of the game. The installer puts the ad system, its
 * settings, the controller factory and the events services into the container, which the tasks
 * then draw on. The tasks start the ad system, dispose of it and ask for consent.
 */
#include "services/ads/ad_startup.h"

#include "engine/reflect/type.h"
#include "services/ads/ad_events_services.h"
#include "services/ads/mediation_provider.h"
#include "services/ads/video_ad_system.h"

namespace Velkaro::Core {

void DIVideoAdInstaller::Describe(Type<DIVideoAdInstaller>& type) {
    type.Field<&DIVideoAdInstaller::_appLovinMaxSettings>("appLovinMaxSettings");
    type.Field<&DIVideoAdInstaller::_videoAdSystem>("videoAdSystem");
}

// The two instances are the installer's own fields, so both must be set before the bindings are
// used. The factory is bound by its interface, the form in which AppLovinMaxVideoProvider injects
// it.
void DIVideoAdInstaller::InstallBindings(Container& container) {
    container.BindInstance(_videoAdSystem);
    container.BindInstance(_appLovinMaxSettings);
    container.Bind<AppLovinMaxAdProviderControllerFactory>().As<IAdProviderControllerFactory>();
    BindAdEventsServices(container);
}

void TaskInitVideoAds::Describe(Type<TaskInitVideoAds>& type) {
    type.Base<Task>();
    type.Inject<&TaskInitVideoAds::_videoAdSystem>();
}

// The task ends as soon as Initialize returns, so tasks after it must not assume that an ad can
// already be shown.
void TaskInitVideoAds::DoStart() {
    _videoAdSystem->Initialize();
    Complete();
}

void TaskStopVideoAds::Describe(Type<TaskStopVideoAds>& type) {
    type.Base<Task>();
    type.Inject<&TaskStopVideoAds::_videoAdSystem>();
}

void TaskStopVideoAds::DoStart() {
    _videoAdSystem->Dispose();
    Complete();
}

void TaskConsentForm::Describe(Type<TaskConsentForm>& type) {
    type.Base<Task>();
    type.Inject<&TaskConsentForm::_consent>();
}

void TaskConsentForm::DoStart() {
    // Comes before the request, so that the setting already holds when the answer arrives.
    _consent->DeliverCallbacksOnMainThread();
    _consent->RequestUpdate(false, {this, &TaskConsentForm::OnConsentUpdated});
    Complete();
}

// The form is loaded only after an update without error, because whether one is required follows
// from that update.
void TaskConsentForm::OnConsentUpdated(const std::optional<std::string>& error) {
    if (error)
        Complete();
    else
        _consent->LoadAndShowFormIfRequired({this, [this](const std::optional<std::string>&) { Complete(); }});
}

} // namespace Velkaro::Core
