/*
 * Builds the test clients in two kinds: one logged in to a local server that keeps its data, the
 * other facing a peer with scripted replies. Both go through Launch, which sets the server's
 * address, fills the container and opens a small project holding the connection. Waiting for a
 * call or a login means running frames until a callback or event has recorded the result.
 */
#include "tests/server/support/client_engine.h"

#include "engine/assets/assets.h"
#include "engine/reflect/codec.h"
#include "kernel/bus/message_bus.h"
#include "kernel/settings/core_server_settings.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "model/types.h"
#include "platform/desktop/desktop_platform_installer.h"
#include "rules/types.h"
#include "server/login/login_tasks.h"
#include "server/types.h"

namespace Velkaro::Testing {

using namespace Core;

namespace {

// LogIn looks up the object "Connection" by its name and expects the login task on it.
constexpr const char* Project = R"(
scenes: []
objects:
  - name: Connection
    DICoreServerInstaller: {settings: settings/server}
    WebCallJsonEngine: {}
    GenericDownloader: {}
    TaskLoginOrRegister: {}
)";

// Tells calls from other requests, such as downloads, that reach the same peer.
constexpr std::string_view CommandPrefix = "/index.php/";

// Launch sets the address on the result and lets go of it, which relies on the asset being one
// shared object that the project's connection sees too.
std::shared_ptr<CoreServerSettings> SharedSettings(const ClientSetup& setup) {
    const auto settings = Assets::Load<CoreServerSettings>(CoreServerSettings::AssetPath);
    Populate(*settings, Json::ParseYaml(setup.settings));
    return settings;
}

} // namespace

// The base is initialised before `setup`, so the options are read before the argument is moved
// from.
ClientEngine::ClientEngine(ClientSetup clientSetup)
    : KernelEngine({RegisterRulesTypes, RegisterModelTypes, RegisterServerTypes}, clientSetup.options),
      setup(std::move(clientSetup)) {
    for (const Registration registration : setup.types)
        registration(TypeRegistry::Global());
}

void ClientEngine::Launch(const std::string& serverUrl) {
    // Address and bindings have to be in place before the project opens, as its objects are built
    // from them.
    SharedSettings(setup)->UseServer(serverUrl);

    Container& container = GetContainer();
    Platform::DesktopPlatformInstaller().InstallBindings(container);
    InstallKernel(container);
    container.Bind<GameStaticModel>().As<IGameStaticModel>();
    container.Bind<GameDynamicModel>().As<IGameDynamicModel>();
    if (setup.bind)
        setup.bind(container);

    Assets::Mount("client_project.yaml", Project);
    GetRuntime().OpenProject("client_project");
    Resolve<IMessageBus>().Subscribe<LoginErrorEvent>(
        {this, [this](const LoginErrorEvent& event) { loginError = event; }});
}

bool ClientEngine::Send(CallBase& call) {
    Object waiting;
    std::optional<bool> succeeded;
    // `succeeded` stays empty until one of the callbacks runs. If the wait ends without either,
    // the call counts as failed.
    call.Call({&waiting, [&](CallBase&) { succeeded = true; }}, {&waiting, [&](CallBase&) { succeeded = false; }});
    RunUntil([&] { return succeeded.has_value(); });
    return succeeded.value_or(false);
}

bool ClientEngine::LogIn() {
    // An error left from an earlier login would end the wait below at once.
    loginError.reset();
    auto& task = Find<TaskLoginOrRegister>("Connection");
    task.WaitDependencies();
    RunUntil([&] { return task.IsCompleted() || loginError; });
    return task.IsCompleted();
}

LoggedInEngine::LoggedInEngine(ClientSetup clientSetup) : ClientEngine(std::move(clientSetup)) {
    StartServerAndClient();
    if (!LogIn())
        throw Error("The first login failed");
}

void LoggedInEngine::Relaunch() {
    RelaunchLoggedOut();
    if (!LogIn())
        throw Error("The login after the relaunch failed");
}

void LoggedInEngine::RelaunchLoggedOut() {
    TestEngine::Relaunch();
    StartServerAndClient();
}

void LoggedInEngine::StartServerAndClient() {
    // The old server is gone before the new one starts on the same store folder, so players and
    // saves outlive a relaunch. It shares the client's clock, and a test that moves the time moves
    // it for both.
    _server.emplace(
        DevServer::GameContent{Json::Parse(setup.gameData), Json::Parse(setup.variables), Json::Parse(setup.newPlayer)},
        *SharedSettings(setup),
        DevServer::ServerOptions{.storeFolder = DataFolder() / "server", .clock = GetRuntime().Options().clock});
    Launch(setup.route ? setup.route(_server->Url()) : _server->Url());
}

ScriptedEngine::ScriptedEngine(ClientSetup clientSetup) : ClientEngine(std::move(clientSetup)) {
    // The session can be set only once the launch has filled the container, and it takes the place
    // of a login.
    Launch(peer.Url());
    Resolve<CoreServerSettings>().SetSession(Session);
    Reader().Read(Reflect(Resolve<IGameStaticModel>()), Json::Parse(setup.gameData));
}

void ScriptedEngine::ReplyOk(std::string_view members) {
    Json reply = Json::Parse(members);
    // Set after parsing, so the reply is a success even if the given members hold a "result" of
    // their own.
    reply["result"] = 1;
    Reply(reply.Dump());
}

void ScriptedEngine::ReplyError(int errorCode) {
    Reply(Json::MakeObject({{"result", 2}, {"errorCode", errorCode}}).Dump());
}

std::vector<std::string> ScriptedEngine::Commands() const {
    std::vector<std::string> commands;
    for (const HttpPeer::Request& request : peer.Requests())
        if (request.path.starts_with(CommandPrefix))
            commands.push_back(request.path.substr(CommandPrefix.size()));
    return commands;
}

Json ScriptedEngine::LastParameters() {
    std::string data;
    // Runs through all requests and keeps the data of the last call, which is deciphered with the
    // client's own settings.
    for (const HttpPeer::Request& request : peer.Requests())
        if (request.path.starts_with(CommandPrefix))
            data = request.Field("data");
    return Json::Parse(Resolve<CoreServerSettings>().Decrypt(data));
}

} // namespace Velkaro::Testing
