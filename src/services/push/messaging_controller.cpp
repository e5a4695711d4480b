/*
 * Starts push messaging along two separate paths: a check of the service's dependencies, which
 * leads to the analytics, and a registration that waits for the log-in. The start-up task
 * completes when the check answers, so a failed check does not leave it hanging. The registration
 * is made once and kept by the controller.
 */
#include "services/push/messaging_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"

namespace Velkaro::Core {

void FirebaseMessagingController::Describe(Type<FirebaseMessagingController>& type) {
    type.Inject<&FirebaseMessagingController::_container>();
    type.Inject<&FirebaseMessagingController::_push>();
    type.Inject<&FirebaseMessagingController::_analytics>();
    type.Inject<&FirebaseMessagingController::_device>();
}

void FirebaseMessagingController::Initialize(Action<> next) {
    // Has to outlive scene loads, since destroying this component also drops the registration.
    if (&Owner().GetScene() != &Scenes::Project())
        Scenes::KeepAcrossLoads(Owner());

    using Status = Platform::IPushService::DependencyStatus;
    _push->CheckAndFixDependencies({this, [this, next](Status status) {
                                        // Comes before the analytics and on either status, so the
                                        // caller waits neither for them nor for a good result.
                                        next();
                                        if (status == Status::Available)
                                            InitAnalytics();
                                        else
                                            Log::Error("Could not resolve all Firebase dependencies: {}",
                                                       EnumName(status));
                                    }});

    // A second `Initialize` reuses the registration, so `started` gets its log handler only once.
    if (!_registration) {
        _registration = _container->Create<PushRegistration>("#firebase#");
        _registration->started.Add({this, [] { Log::Message("#firebase# Initialization complete"); }});
    }
    _registration->StartAtLogin();
}

void FirebaseMessagingController::InitAnalytics() {
    _analytics->SetCollectionEnabled(true);
    _analytics->SetUserProperty(Platform::IMobileAnalyticsService::SignUpMethodProperty, "Google");
    // The id is the device's, not the player's account, so two accounts on one device share it.
    _analytics->SetAnalyticsUserId(_device->DeviceUniqueIdentifier());
    _analytics->LogEvent(Platform::IMobileAnalyticsService::LoginEventName, {});
}

void FirebaseMessagingController::Dispose() {
    // Null until `Initialize` has run. Only the wait for a log-in ends here; a subscription
    // already made with the push service stays.
    if (_registration)
        _registration->StopWaitingForLogin();
}

void FirebaseInstaller::Describe(Type<FirebaseInstaller>& type) {
    type.Field<&FirebaseInstaller::_firebaseMessagingController>("firebaseMessagingController");
}

void TaskInitializeFirebase::Describe(Type<TaskInitializeFirebase>& type) {
    type.Base<Task>();
    type.Inject<&TaskInitializeFirebase::_firebaseController>();
}

void TaskInitializeFirebase::DoStart() {
    _firebaseController->Initialize({this, [this] { Complete(); }});
}

} // namespace Velkaro::Core
