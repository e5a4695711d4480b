#pragma once

#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"
#include "platform/analytics_services.h"
#include "platform/device_info.h"
#include "services/push/push_registration.h"

namespace Velkaro::Core {

/// Starts the push service and the analytics that come with it.
class FirebaseMessagingController : public Component {
public:
    static void Describe(Type<FirebaseMessagingController>& type);

    /// Comes before the log-in. `next` runs once the service has checked itself, whatever it found.
    void Initialize(Action<> next);
    void InitAnalytics();
    void Dispose();

private:
    void OnDestroy() override { _registration.reset(); }

    Injected<Container> _container;
    Injected<Platform::IPushService> _push;
    Injected<Platform::IMobileAnalyticsService> _analytics;
    Injected<Platform::IDeviceInfo> _device;
    std::shared_ptr<PushRegistration> _registration;
};

class FirebaseInstaller : public Installer {
public:
    static void Describe(Type<FirebaseInstaller>& type);

    void InstallBindings(Container& container) override { container.BindInstance(_firebaseMessagingController); }

private:
    Ref<FirebaseMessagingController> _firebaseMessagingController;
};

class TaskInitializeFirebase : public Task {
public:
    static void Describe(Type<TaskInitializeFirebase>& type);

private:
    void DoStart() override;

    Injected<FirebaseMessagingController> _firebaseController;
};

} // namespace Velkaro::Core
