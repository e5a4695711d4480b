#pragma once

#include "devserver/server.h"
#include "server/calls/call_factory.h"
#include "server/login/login_events.h"
#include "tests/engine/support/http_peer.h"
#include "tests/kernel/support/kernel_engine.h"

#include <optional>

namespace Velkaro::Testing {

struct ClientSetup {
    // What the local server serves, as JSON; see docs/content/game_data.md.
    std::string gameData = "{}";
    std::string variables = "{}";
    std::string newPlayer = "{}";
    /// Members of `CoreServerSettings` to change, as YAML.
    std::string settings = "{}";
    /// The layers above the server whose classes the test's scenes name.
    std::vector<TestEngine::Registration> types;
    /// Adds to the project's container at each launch. It may bind a game's own static and dynamic model.
    std::function<void(Container&)> bind;
    RuntimeOptions options;
    /// Given the local server's address, the one that the client is to use: that of a proxy, say.
    std::function<std::string(const std::string&)> route;
};

/// A `KernelEngine` whose project also holds the connection to a server and the three models.
class ClientEngine : public KernelEngine, public Object {
public:
    template <class Call>
    std::shared_ptr<Call> NewCall() {
        return Resolve<Core::CallFactory>().Create<Call>();
    }

    /// Calls, and runs frames until a callback has run. True when that was the one for success.
    bool Send(Core::CallBase& call);
    /// Runs the login task until it completes, which gives true, or fails.
    bool LogIn();

    /// Of the latest `LogIn`.
    std::optional<Core::LoginErrorEvent> loginError;
    /// A change holds from the next launch.
    ClientSetup setup;

protected:
    explicit ClientEngine(ClientSetup clientSetup);

    /// Opens the project, with the server at this base address.
    void Launch(const std::string& serverUrl);
};

/// A client that is logged in to a real local server: `LoggedInEngine engine({.gameData = R"({"resources": ...})"});`
class LoggedInEngine : public ClientEngine {
public:
    explicit LoggedInEngine(ClientSetup clientSetup = {});

    /// Quits, starts client and server again on what they have stored, and logs in.
    void Relaunch();
    /// The same without the login.
    void RelaunchLoggedOut();
    /// From now on every connection is refused.
    void StopServer() { _server.reset(); }
    const std::string& ServerUrl() const { return _server->Url(); }

private:
    void StartServerAndClient();

    std::optional<DevServer::Server> _server;
};

/// A client whose server says what the test has scripted. It has a session without having logged in, and
/// `setup.gameData` is in its static model.
class ScriptedEngine : public ClientEngine {
public:
    static constexpr const char* Session = "scripted-session";

    explicit ScriptedEngine(ClientSetup clientSetup = {});

    /// Queues the body of the next reply.
    void Reply(std::string body) { peer.Enqueue({std::move(body)}); }
    /// Queues a success with these further members: `ReplyOk(R"({"player": {"elo": 3}})")`.
    void ReplyOk(std::string_view members = "{}");
    void ReplyError(int errorCode);

    /// The commands that have arrived, in order and without a leading "/".
    std::vector<std::string> Commands() const;
    /// Of the latest call.
    Json LastParameters();

    HttpPeer peer;
};

} // namespace Velkaro::Testing
