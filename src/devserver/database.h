#pragma once

#include "engine/json/json.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace Velkaro::DevServer {

/// One SQLite connection, for one thread at a time. Every failure throws.
class Database {
public:
    using Row = std::vector<Json>;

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

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Velkaro::DevServer
