#include "devserver/database.h"

#include "engine/core/error.h"
#include "engine/core/log.h"

#include <sqlite3.h>

namespace Velkaro::DevServer {
namespace {

Json ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
        return sqlite3_column_int64(statement, column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? Json(std::string(text, sqlite3_column_bytes(statement, column))) : Json();
}

bool IsUnwritable(int status) {
    switch (status & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return true;
    default: return false;
    }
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

Database::Database(const std::filesystem::path& file) : _file(file), _connection(nullptr, &sqlite3_close) {
    try {
        std::filesystem::create_directories(file.parent_path());
        _connection = Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Run("PRAGMA journal_mode = WAL");
    } catch (const std::exception& error) {
        MoveToMemory(error.what());
    }
}

Database::Connection Database::Open(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    Connection connection(opened, &sqlite3_close);
    if (status != SQLITE_OK) {
        const std::string message = opened ? sqlite3_errmsg(opened) : sqlite3_errstr(status);
        if (IsUnwritable(status))
            throw Unwritable("The server's store failed: {}", message);
        throw Error("The server's store failed: {}", message);
    }
    sqlite3_busy_timeout(opened, 2000);
    return connection;
}

void Database::MoveToMemory(std::string_view reason) {
    if (_inMemory)
        return;
    Connection memory = Open(":memory:", SQLITE_OPEN_READWRITE);
    // What the file holds, read as it stands: a disk that takes no write may not take the files that a reader makes.
    Connection source(nullptr, &sqlite3_close);
    for (const char* options : {"?mode=ro", "?immutable=1"}) {
        try {
            if (!_connection && exists(_file))
                source = Open("file:" + _file.string() + options, SQLITE_OPEN_READONLY);
            sqlite3* from = _connection ? _connection.get() : source.get();
            if (!from)
                break;
            sqlite3_backup* backup = sqlite3_backup_init(memory.get(), "main", from, "main");
            const int status = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
            sqlite3_backup_finish(backup);
            if (status == SQLITE_DONE)
                break;
            source.reset();
            if (_connection)
                _connection.reset();
        } catch (const Error&) {
            source.reset();
        }
    }
    _connection = std::move(memory);
    _inMemory = true;
    Log::Error("#Server# The store at {} cannot be written ({}): the server works from a copy in memory, and forgets "
               "what changes when it stops",
               _file.string(), reason);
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
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    if (IsUnwritable(status))
        throw Unwritable("The server's store failed: {}", sqlite3_errmsg(_connection.get()));
    throw Error("The server's store failed: {}", sqlite3_errmsg(_connection.get()));
}

} // namespace Velkaro::DevServer
