/*
 * Starts the client with its services the way the tests need it, and gives them means to press
 * buttons and look at the results. The constructor and StartAgain() take the same path: relaunch,
 * load the scene, call the test's hook, log in, run the tasks. A step that fails throws, so a test
 * does not go on with half a client.
 */
#include "tests/services/support/services_engine.h"

#include "devserver/store.h"
#include "engine/core/error.h"
#include "engine/storage/files.h"
#include "kernel/tasks/task.h"
#include "model/user_model.h"
#include "services/types.h"

#include <fmt/ranges.h>

namespace Velkaro::Testing {

using namespace Core;

namespace {

constexpr const char* ServicesScene = R"(
- {name: Reports, BiGameEventModuleInstaller: {}, ProgressGoalsModuleInstaller: {}, PurchasesModuleInstaller: {}}
- template: project/services
- {name: InitPush, TaskInitializeFirebase: {}}
- {name: AdConsent, TaskConsentForm: {}}
- {name: InitVideoAds, TaskInitVideoAds: {}}
- {name: StopVideoAds, TaskStopVideoAds: {}}
- {name: InitInApps, TaskInitNativeInApps: {}}
)";

// Adds the service types to those of the caller, so that the scene above can name them.
ClientSetup WithServices(ClientSetup setup) {
    setup.types.push_back(RegisterServicesTypes);
    return setup;
}

} // namespace

ServicesEngine::ServicesEngine(ClientSetup clientSetup, std::function<void(ServicesEngine&)> beforeLogin)
    : LoggedInEngine(WithServices(std::move(clientSetup))), _beforeLogin(std::move(beforeLogin)) {
    StartAgain();
}

void ServicesEngine::StartAgain() {
    RelaunchLoggedOut();
    // Bound before the scene loads, so that the services in it can find it.
    GetContainer().BindInstance(Ref<RestartManager>(&Add<RestartManager>()));
    LoadScene(ServicesScene);
    if (_beforeLogin)
        _beforeLogin(*this);
    RunTask("InitPush");
    if (!LogIn())
        throw Error("The login failed");
    for (const char* task : {"AdConsent", "InitVideoAds", "InitInApps"})
        RunTask(task);
    RunUntil([] { return false; }, 0.3);
}

void ServicesEngine::RunTask(std::string_view name) {
    Task& task = Find<Task>(name);
    task.WaitDependencies();
    // The error names the task that got stuck.
    if (!RunUntil([&] { return task.IsCompleted(); }))
        throw Error("{} did not complete", name);
}

void ServicesEngine::Tap(std::string_view name) {
    // Allows up to a second for the object to appear, since sheets open some time after the
    // request.
    RunUntil([&] { return Sees(name); }, 1);
    Step();
    TestFinger(*this).Tap(name);
}

std::vector<std::string> ServicesEngine::Steps(std::string_view category) {
    std::vector<std::string> steps;
    for (const DesignEvent& event : Analytics().Sent<DesignEvent>())
        if (!event.categories.empty() && event.categories.front() == category)
            steps.push_back(fmt::format("{}/{}", fmt::join(event.categories, "/"), event.name));
    return steps;
}

std::string ServicesEngine::JournalOf(const std::string& service) const {
    // A service that was told nothing has no file, and its journal reads as empty.
    return Files::TryRead(DataFolder() / "analytics" / (service + ".jsonl")).value_or("");
}

Json ServicesEngine::OnServer() {
    // Opens the store on each call, so a test that polls sees what the server has written since.
    return DevServer::Store(DataFolder() / "server").LoadPlayer(Resolve<UserModel>().id_user).value();
}

} // namespace Velkaro::Testing
