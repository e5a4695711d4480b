#pragma once

#include "app/options.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::DevServer {

class Server;

} // namespace Velkaro::DevServer

namespace Velkaro::App {

/// Makes the classes of every layer known to content.
void RegisterAllTypes(TypeRegistry& types);

/// One launch of a game, whoever hosts it: the window, the driver, a test or a benchmark. The host steps the runtime.
class Application final : public Object {
public:
    /// Makes the runtime. Nothing is loaded until `Start`, so that the host can set up its devices in between.
    explicit Application(Options options, std::shared_ptr<Clock> clock = std::make_shared<SystemClock>());
    Application(const Application&) = delete;
    /// An orderly quit.
    ~Application() override;

    /// Loads the game's project and its first scene. Throws when the content is missing or bad.
    void Start();

    Runtime& GetRuntime() { return *_runtime; }
    const Options& GetOptions() const { return _options; }

private:
    /// Their files stand in for the content's own of the same path.
    void MountOverlays();
    void OpenGame();
    /// Points the client at the server that the options name, or else at one that it starts.
    void ConnectToServer();

    Options _options;
    std::unique_ptr<DevServer::Server> _server;
    std::unique_ptr<Runtime> _runtime;
};

} // namespace Velkaro::App
