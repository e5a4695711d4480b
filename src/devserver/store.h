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

    struct Rated {
        std::string id;
        std::string nick;
        int elo = 0;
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

    /// A reply that the server gave, kept so that a request sent again is answered alike without acting again.
    struct Remembered {
        Json reply;
        /// Whose it was; empty for a request of no player.
        std::string playerId;
        /// The reply carried a session, which is never stored: a new one stands in for it.
        bool hadSession = false;
    };

    /// `request` is a digest of the whole signed request. The latest replies of each player are kept.
    std::optional<Remembered> FindReply(const std::string& request);
    void RememberReply(const std::string& request, const Remembered& remembered);

    /// Marks a store's receipt as used. False when it was already.
    bool RedeemReceipt(const std::string& receipt);

    /// Ties a platform's identity to an account.
    void Link(const std::string& identity, const std::string& playerId);
    std::optional<std::string> FindLinkedPlayer(const std::string& identity);
    /// The best first.
    std::vector<Rated> PlayersByElo();

    /// Business-intelligence events, of which the latest are kept. Anonymous ones have no player.
    void AddEvents(const std::string& playerId, const std::vector<Json>& events);
    /// The oldest first.
    std::vector<Json> ReadEvents(const std::string& playerId);

private:
    void CreateTables();

    Database _database;
};

} // namespace Velkaro::DevServer
