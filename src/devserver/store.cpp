/*
 * Keeps the server's data in one SQLite database: states, replies and events as JSON text, session
 * texts and receipts only as digests. The constructor creates the tables that the other methods
 * rely on. Lookups give nothing where no row matches, and the tables with a limit are trimmed by
 * the same calls that add to them. Only the creation of the tables opens a transaction here; a
 * caller that needs several calls to hold together opens one through GetDatabase.
 */
#include "devserver/store.h"

#include "engine/crypto/encoding.h"
#include "engine/crypto/hashes.h"

namespace Velkaro::DevServer {
namespace {

/// How many of a player's ended sessions are still told apart from ones that never were.
constexpr int RememberedSessions = 16;
// Counted over all players together, not for each.
constexpr int KeptEvents = 10'000;
/// Far more than a client sends again: it repeats only the call under way.
constexpr int RememberedReplies = 32;

// No salt goes in, so the same text gives the same digest and can be looked up by it.
std::string DigestOf(const std::string& session) {
    return ToHex(Sha256(session));
}

} // namespace

Store::Store(const std::filesystem::path& folder) : _database(folder / "server.sqlite") {
    try {
        CreateTables();
    } catch (const Database::Unwritable& error) {
        // The tables are created again because the first attempt did not go through. Errors of
        // other kinds reach the caller.
        _database.MoveToMemory(error.what());
        CreateTables();
    }
}

// Harmless on a store that already has its tables. For the same reason a column changed here does
// not reach a table that exists.
void Store::CreateTables() {
    Database::Transaction transaction(_database);
    _database.Run("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, state TEXT NOT NULL)");
    _database.Run("CREATE TABLE IF NOT EXISTS sessions "
                  "(digest TEXT PRIMARY KEY, player TEXT NOT NULL, age INTEGER NOT NULL)");
    _database.Run("CREATE TABLE IF NOT EXISTS saves "
                  "(player TEXT NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (player, name))");
    _database.Run("CREATE TABLE IF NOT EXISTS receipts (digest TEXT PRIMARY KEY)");
    _database.Run("CREATE TABLE IF NOT EXISTS links (identity TEXT PRIMARY KEY, player TEXT NOT NULL)");
    _database.Run("CREATE TABLE IF NOT EXISTS replies (request TEXT PRIMARY KEY, player TEXT NOT NULL, "
                  "reply TEXT NOT NULL, session INTEGER NOT NULL)");
    _database.Run(
        "CREATE TABLE IF NOT EXISTS events (number INTEGER PRIMARY KEY, player TEXT NOT NULL, event TEXT NOT NULL)");
    transaction.Commit();
}

std::optional<Json> Store::LoadPlayer(const std::string& id) {
    const auto rows = _database.Run("SELECT state FROM players WHERE id = ?", {id});
    if (rows.empty())
        return std::nullopt;
    return Json::Parse(rows[0][0].AsText());
}

// A replaced row gets a new rowid, so in PlayersByElo, among players of equal elo, the one saved
// longest ago comes first.
void Store::SavePlayer(const std::string& id, const Json& state) {
    _database.Run("INSERT OR REPLACE INTO players VALUES (?, ?)", {id, state.Dump()});
}

std::string Store::OpenSession(const std::string& playerId) {
    const std::string session = ToHex(SecureRandomBytes(16));
    // Age counts the logins since a session was opened. The old ones must age before the new one
    // is inserted at 0, or it would count as ended from the start.
    _database.Run("UPDATE sessions SET age = age + 1 WHERE player = ?", {playerId});
    // Ages 1 to 16 stay beside the current session. On a player's 18th login the first session
    // reaches age 17 and is deleted, after which FindSession no longer knows it.
    _database.Run("DELETE FROM sessions WHERE player = ? AND age > ?", {playerId, RememberedSessions});
    _database.Run("INSERT INTO sessions VALUES (?, ?, 0)", {DigestOf(session), playerId});
    return session;
}

std::optional<Store::Session> Store::FindSession(const std::string& session) {
    const auto rows = _database.Run("SELECT player, age FROM sessions WHERE digest = ?", {DigestOf(session)});
    if (rows.empty())
        return std::nullopt;
    return Session{rows[0][0].AsText(), rows[0][1].AsInt() == 0};
}

void Store::WriteSave(const std::string& playerId, const std::string& name, const std::string& body) {
    _database.Run("INSERT OR REPLACE INTO saves VALUES (?, ?, ?)", {playerId, name, body});
}

std::optional<std::string> Store::ReadSave(const std::string& playerId, const std::string& name) {
    const auto rows = _database.Run("SELECT body FROM saves WHERE player = ? AND name = ?", {playerId, name});
    if (rows.empty())
        return std::nullopt;
    return rows[0][0].AsText();
}

std::optional<Store::Remembered> Store::FindReply(const std::string& request) {
    const auto rows = _database.Run("SELECT reply, player, session FROM replies WHERE request = ?", {request});
    if (rows.empty())
        return std::nullopt;
    return Remembered{Json::Parse(rows[0][0].AsText()), rows[0][1].AsText(), rows[0][2].AsInt() != 0};
}

// A request remembered again replaces its row and becomes the newest by rowid. A player's 33rd
// reply pushes out the oldest one. Requests of no player share the empty id, and so one allowance
// of 32 among them.
void Store::RememberReply(const std::string& request, const Remembered& remembered) {
    const std::string& player = remembered.playerId;
    _database.Run("INSERT OR REPLACE INTO replies VALUES (?, ?, ?, ?)",
                  {request, player, remembered.reply.Dump(), remembered.hadSession ? 1 : 0});
    _database.Run("DELETE FROM replies WHERE player = ? AND rowid NOT IN "
                  "(SELECT rowid FROM replies WHERE player = ? ORDER BY rowid DESC LIMIT ?)",
                  {player, player, RememberedReplies});
}

bool Store::RedeemReceipt(const std::string& receipt) {
    // A digest already there is ignored and returns no row. Test and mark are a single statement,
    // so two calls with the same receipt cannot both get true.
    return !_database.Run("INSERT OR IGNORE INTO receipts VALUES (?) RETURNING digest", {DigestOf(receipt)}).empty();
}

// The identity is the key: linking it again moves it to the new player, while one player may have
// several identities.
void Store::Link(const std::string& identity, const std::string& playerId) {
    _database.Run("INSERT OR REPLACE INTO links VALUES (?, ?)", {identity, playerId});
}

std::optional<std::string> Store::FindLinkedPlayer(const std::string& identity) {
    const auto rows = _database.Run("SELECT player FROM links WHERE identity = ?", {identity});
    if (rows.empty())
        return std::nullopt;
    return rows[0][0].AsText();
}

std::vector<Store::Rated> Store::PlayersByElo() {
    std::vector<Rated> players;
    // A state without a nick or an elo yields NULL, which becomes an empty text or 0, so such
    // players are still listed.
    for (const Database::Row& row : _database.Run("SELECT id, coalesce(state ->> '$.player.nick', ''), "
                                                  "coalesce(state ->> '$.player.elo', 0) AS elo "
                                                  "FROM players ORDER BY elo DESC, rowid"))
        players.push_back({row[0].AsText(), row[1].AsText(), row[2].AsInt()});
    return players;
}

void Store::AddEvents(const std::string& playerId, const std::vector<Json>& events) {
    for (const Json& event : events)
        _database.Run("INSERT INTO events (player, event) VALUES (?, ?)", {playerId, event.Dump()});
    // With 10,005 as the highest number, events 1 to 5 go. On an empty table the maximum is NULL,
    // the comparison holds for no row, and nothing is deleted.
    _database.Run("DELETE FROM events WHERE number <= (SELECT max(number) FROM events) - ?", {KeptEvents});
}

std::vector<Json> Store::ReadEvents(const std::string& playerId) {
    std::vector<Json> events;
    for (const Database::Row& row :
         _database.Run("SELECT event FROM events WHERE player = ? ORDER BY number", {playerId}))
        events.push_back(Json::Parse(row[0].AsText()));
    return events;
}

} // namespace Velkaro::DevServer
