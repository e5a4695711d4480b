#include "devserver/database.h"

#include "engine/core/error.h"

#include <sqlite3.h>

namespace Velkaro::DevServer {
namespace {

Json ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
        return sqlite3_column_int64(statement, column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? Json(std::string(text, sqlite3_column_bytes(statement, column))) : Json();
}

} // namespace

Database::Transaction::Transaction(Database& database) : _database(database) {
    _database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (!_committed)
        sqlite3_exec(_database._connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    _database.Run("COMMIT");
    _committed = true;
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, &sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, 2000);
    Run("PRAGMA journal_mode = WAL");
}

std::vector<Database::Row> Database::Run(const char* statement, std::initializer_list<Json> values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, &sqlite3_finalize);

    for (int slot = 1; const Json& value : values) {
        if (value.IsInteger()) {
            Check(sqlite3_bind_int64(prepared, slot++, value.AsInt64()));
        } else {
            const std::string text = value.AsText();
            Check(sqlite3_bind_text64(prepared, slot++, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        }
    }

    std::vector<Row> rows;
    int status;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.push_back(ReadColumn(prepared, column));
    }
    Check(status);
    return rows;
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw Error("The server's store failed: {}", sqlite3_errmsg(_connection.get()));
}

} // namespace Velkaro::DevServer
