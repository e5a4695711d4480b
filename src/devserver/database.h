#pragma once

#include "engine/core/error.h"
#include "engine/json/json.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace Velkaro::DevServer {

/// One SQLite connection, for one thread at a time. Every failure throws.
/// On a disk that is full or cannot be written, it holds a copy of the file in memory instead, and says so.
class Database {
public:
    using Row = std::vector<Json>;

    /// The file cannot take a write: the disk is full or read-only, say.
    class Unwritable : public Error {
    public:
        using Error::Error;
    };

    /// Rolls back unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& _database;
        bool _committed = false;
    };

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, with an integer or a text for each "?".
    std::vector<Row> Run(const char* statement, std::initializer_list<Json> values = {});

    /// Goes on with a copy in memory of what the file holds, which is gone when the connection closes.
    void MoveToMemory(std::string_view reason);
    bool InMemory() const { return _inMemory; }

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    static Connection Open(const std::string& name, int flags);
    void Check(int status) const;

    std::filesystem::path _file;
    Connection _connection;
    bool _inMemory = false;
};

} // namespace Velkaro::DevServer
