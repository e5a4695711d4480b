#pragma once

#include "devserver/commands/commands.h"
#include "engine/http/url.h"
#include "engine/runtime/time.h"

#include <mutex>

namespace Velkaro::DevServer {

/// The server without its sockets: checks a call, runs its command and words the reply. Any thread may use it;
/// requests are served one at a time.
class GameService {
public:
    GameService(Game game, const std::filesystem::path& storeFolder, std::shared_ptr<const Clock> clock);

    /// The body of the reply to a posted form.
    std::string Answer(const std::string& command, const FormFields& form);
    /// The bundle, a copy of a save, or one of the game's static files.
    std::optional<std::string> StaticFile(const std::string& path);

private:
    Json ReadParameters(const FormFields& form) const;
    Json Serve(const std::string& command, const FormFields& form);
    void Remember(const std::string& digest, const Request& request);
    std::optional<std::string> SaveCopy(const std::string& path);

    std::mutex _mutex;
    const Game _game;
    const Commands _commands = Commands::All();
    const std::shared_ptr<const Clock> _clock;
    Store _store;
};

} // namespace Velkaro::DevServer
