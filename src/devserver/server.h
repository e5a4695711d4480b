#pragma once

#include "devserver/game_content.h"
#include "engine/runtime/time.h"
#include "kernel/fwd.h"

#include <memory>

namespace Velkaro::DevServer {

struct ServerOptions {
    /// Where accounts and saves are kept.
    std::filesystem::path storeFolder;
    std::string host = "127.0.0.1";
    /// 0 takes any free one.
    int port = 0;
    /// Is read from the server's threads.
    std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
};

/// The settings that a game's client uses, read without a running engine.
Core::CoreServerSettings LoadServerSettings(const std::filesystem::path& contentRoot, const std::string& game);

/// The local game server and its static host. It serves on threads of its own from construction to destruction.
class Server {
public:
    /// Throws when the store cannot be opened or the port is taken.
    Server(GameContent content, const Core::CoreServerSettings& settings, const ServerOptions& options);
    Server(const Server&) = delete;
    /// Lets the requests under way finish.
    ~Server();

    /// The base address, ending in "/".
    const std::string& Url() const { return _url; }

private:
    struct State;

    std::unique_ptr<State> _state;
    std::string _url;
};

} // namespace Velkaro::DevServer
