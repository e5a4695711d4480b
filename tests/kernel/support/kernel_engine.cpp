/*
 * Builds the engine that the kernel tests run on and records the analytics sent in them. The
 * constructor registers the platform and kernel types through its base class, adds the caller's
 * own registrations and then binds the services. Events arrive by reference to a base class, so
 * they are copied as their concrete type before being stored.
 */
#include "tests/kernel/support/kernel_engine.h"

#include "kernel/bus/message_bus_installer.h"
#include "kernel/diagnostics/assertion_system.h"
#include "kernel/json/json_installer.h"
#include "kernel/scenes/kernel_settings.h"
#include "kernel/settings/game_settings.h"
#include "kernel/tasks/task_manager.h"
#include "kernel/types.h"
#include "platform/desktop/desktop_platform_installer.h"
#include "platform/types.h"

namespace Velkaro::Testing {

using namespace Core;

namespace {

// Tries the listed types until one is exactly the dynamic type of the event, where the fold stops,
// and copies the event as that type without slicing. A type that is not listed, even one derived
// from a listed type, gives null.
template <class... Events>
std::shared_ptr<IEvent> CopyAsOneOf(const IEvent& event) {
    std::shared_ptr<IEvent> copy;
    (void)((typeid(event) == typeid(Events) && (copy = std::make_shared<Events>(static_cast<const Events&>(event)))) ||
           ...);
    return copy;
}

} // namespace

bool RecordingAnalytics::SendEvent(const IEvent& analyticsEvent) {
    // An event type has to be in this list for `Sent` to find it.
    _events.push_back(
        CopyAsOneOf<DesignEvent, ResourceEvent, ErrorEvent, BusinessEvent, VideoAdEvent, TutorialCompletionEvent,
                    CheckoutInitiatedEvent, CompleteRegistrationEvent, LoginEvent, OpenedFromPushNotificationEvent,
                    RateEvent, LevelAchievedEvent, SocialShareEvent, SocialInviteEvent, AdImpressionEvent, AdWatchEvent,
                    ImpressionDataAdEvent, Analytics::AchievementUnlockedEvent>(analyticsEvent));
    return true;
}

void InstallKernel(Container& container) {
    Platform::DesktopPlatformInstaller().InstallBindings(container);
    DIMessageBusInstaller().InstallBindings(container);
    DITaskManagerInstaller().InstallBindings(container);
    DIJsonInstaller().InstallBindings(container);
    DiAssertionSystemInstaller().InstallBindings(container);
    container.Bind<KernelSettings>();
    container.Bind<GameSettings>();
    // Later bindings replace earlier ones, so these come after the installers.
    container.BindInstance(std::make_shared<FixedLocale>("en-US")).As<Platform::ILocale>();
    container.Bind<RecordingAnalytics>().As<IAnalyticsProvider>();
    container.Bind<RecordingSounds>().As<ISoundService>();
    container.Bind<DeviceTimeProvider>().As<ITimeProvider>();
}

KernelEngine::KernelEngine(std::initializer_list<Registration> registrations, RuntimeOptions options)
    : TestEngine({Platform::RegisterPlatformTypes, RegisterKernelTypes}, std::move(options)) {
    for (const Registration registration : registrations)
        registration(TypeRegistry::Global());
    InstallKernel(GetContainer());
}

} // namespace Velkaro::Testing
