#pragma once

#include "devserver/database.h"

#include <optional>

namespace Velkaro::DevServer {

/// What the server keeps: a state document for each player, sessions and saves.
class Store {
public:
    struct Session {
        std::string playerId;
        /// False once the player has logged in again.
        bool isCurrent = false;
    };

    explicit Store(const std::filesystem::path& folder);

    /// For transactions, and for a feature whose data belongs to no one player.
    Database& GetDatabase() { return _database; }

    std::optional<Json> LoadPlayer(const std::string& id);
    void SavePlayer(const std::string& id, const Json& state);

    /// A new session text, which ends the player's earlier ones. Only its digest is stored.
    std::string OpenSession(const std::string& playerId);
    std::optional<Session> FindSession(const std::string& session);

    void WriteSave(const std::string& playerId, const std::string& name, const std::string& body);
    std::optional<std::string> ReadSave(const std::string& playerId, const std::string& name);

private:
    Database _database;
};

} // namespace Velkaro::DevServer
