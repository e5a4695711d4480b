/*
 * Keeps typed key-value preferences in memory, backed by an SQLite database. The public functions
 * reach one Store through TheStore; reads are answered from its map, and changes go to the map
 * first and then through Persist to the Database. Vital strings are also kept in a JSON file, from
 * which keys missing in the database are restored at opening. Trouble with the files is logged
 * rather than thrown to the caller, and the run goes on with the values in memory.
 */
#include "engine/storage/preferences.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/files.h"

#include <map>
#include <sqlite3.h>
#include <variant>

namespace Velkaro::Engine::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;

constexpr const char* VitalCopyName = "preferences.vital.json";
/// Set in a store that replaced a damaged one, when nothing vital could be recovered.
constexpr std::string_view LostKey = "#preferences-lost";
using Values = std::map<std::string, Value, std::less<>>;

// Kept apart from other errors because it alone makes OpenOrReplace set the file aside. Any other
// failure to open, such as a missing permission, leaves the file where it is.
class DamagedStore : public Error {
public:
    using Error::Error;
};

/// The file behind the preferences. Every failure throws.
class Database {
public:
    explicit Database(const std::filesystem::path& file) {
        sqlite3* connection = nullptr;
        const int status = sqlite3_open(file.c_str(), &connection);
        // Taken over before the status is checked: SQLite usually hands back a connection even
        // when opening fails. It must still be closed, and Check reads its error message.
        _connection.reset(connection);
        Check(status);
        sqlite3_busy_timeout(connection, 1000);
        // With a write-ahead log a commit survives a kill without waiting for the disk.
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    }

    // Loads the whole table, after a check of the file's structure. A damaged file can throw here
    // or already in the constructor, whose statements touch the file too, so callers must expect
    // DamagedStore from both.
    Values ReadAll() const {
        // A sound database answers with the single row "ok". Otherwise the row describes a problem
        // while the status still reports success, so Check alone would not notice.
        const Statement check = Prepare("PRAGMA quick_check(1)");
        if (!Step(check) || BytesOf(check, 0) != "ok")
            throw DamagedStore("its pages are inconsistent");

        Values values;
        for (const Statement row = Prepare("SELECT key, value FROM preferences"); Step(row);) {
            // The value column has no declared type, so SQLite keeps the type that Write bound: an
            // int 3 comes back as an int and a float 3 as a float. Rows holding NULL are skipped,
            // which leaves their keys unset.
            const int type = sqlite3_column_type(row.get(), 1);
            if (type == SQLITE_INTEGER)
                values[BytesOf(row, 0)] = sqlite3_column_int(row.get(), 1);
            else if (type == SQLITE_FLOAT)
                values[BytesOf(row, 0)] = static_cast<float>(sqlite3_column_double(row.get(), 1));
            else if (type != SQLITE_NULL)
                values[BytesOf(row, 0)] = BytesOf(row, 1);
        }
        return values;
    }

    void Write(const std::string& key, const Value& value) const {
        // REPLACE relies on the primary key: an existing row for the key gives way to the new one,
        // even if the value changes its type.
        const Statement statement = Prepare("REPLACE INTO preferences VALUES (?, ?)");
        BindText(statement, 1, key);
        if (const int* integer = std::get_if<int>(&value))
            Check(sqlite3_bind_int(statement.get(), 2, *integer));
        else if (const float* number = std::get_if<float>(&value))
            Check(sqlite3_bind_double(statement.get(), 2, *number));
        else
            BindText(statement, 2, std::get<std::string>(value));
        Step(statement);
    }

    void Delete(const std::string& key) const {
        const Statement statement = Prepare("DELETE FROM preferences WHERE key = ?");
        BindText(statement, 1, key);
        Step(statement);
    }

    void DeleteAll() const { Execute("DELETE FROM preferences"); }
    // Moves the log's commits into the database file and syncs it. Under synchronous = NORMAL a
    // commit alone may still be lost when the power fails.
    void Sync() const { Execute("PRAGMA wal_checkpoint(FULL)"); }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    // Row and done are successes of a step, so they pass along with OK.
    void Check(int status) const {
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
            throw DamagedStore("{}", sqlite3_errstr(status));
        if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
            throw Error("{}", sqlite3_errmsg(_connection.get()));
    }

    void Execute(const char* sql) const { Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
        // The deleter finalizes the statement when its owner goes out of scope, also on a throw.
        // That must happen before the connection closes, since sqlite3_close refuses while
        // statements remain.
        return {statement, &sqlite3_finalize};
    }

    // SQLITE_STATIC tells SQLite not to copy the text, so the string must stay alive and unchanged
    // until the statement has been stepped. Write and Delete bind strings that their callers hold
    // for the whole call.
    void BindText(const Statement& statement, int index, const std::string& text) const {
        Check(sqlite3_bind_text64(statement.get(), index, text.c_str(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Whether there is a row.
    bool Step(const Statement& statement) const {
        const int status = sqlite3_step(statement.get());
        Check(status);
        return status == SQLITE_ROW;
    }

    // SQLite gives a null pointer for a value of length zero, which becomes an empty string here.
    // Using the byte count keeps zero bytes inside a text.
    static std::string BytesOf(const Statement& row, int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _connection{nullptr, &sqlite3_close};
};

/// Reads come from memory; writes go through to the database, if there is one.
class Store : public Object {
public:
    // Without a data folder there is neither a database nor a second copy, and values last as long
    // as the run. Messages are held back until FlushLog, as the store is not yet reachable through
    // the runtime while it is being constructed.
    Store() {
        if (Files::DataFolder().empty())
            return;
        try {
            const bool replaced = OpenOrReplace(Files::DataFolder() / "preferences.db");
            RecoverVitalValues(replaced);
        } catch (const std::exception& error) {
            // With no database, later changes stay in memory. If the opening itself failed, the
            // path of the second copy is still unset too, so that file is left as it is.
            _database.reset();
            Tell(LogLevel::Error,
                 fmt::format("The preferences cannot be opened, and will not outlast this run: {}", error.what()));
        }
    }

    /// Logs what the opening found. A log line may well read the preferences, which must be in place by then.
    void FlushLog() {
        _opening = false;
        // The list is emptied before the first line is written: a line that reads the preferences
        // comes back here through TheStore, and would otherwise write the same messages again.
        for (auto& [level, message] : std::exchange(_untold, {}))
            Log::Write(level, message);
    }

    const Value* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    // Memory changes first, so the new value holds for this run even if the database write fails.
    void Set(std::string_view key, Value value) {
        const auto entry = _values.insert_or_assign(std::string(key), std::move(value)).first;
        Persist([&] { _database->Write(entry->first, entry->second); });
    }

    void Delete(const std::string& key) {
        _values.erase(key);
        Persist([&] { _database->Delete(key); });
    }

    void DeleteAll() {
        _values.clear();
        Persist([&] { _database->DeleteAll(); });
        // The second copy must be emptied as well, or the next opening would bring its keys back.
        // It is not written when it holds nothing.
        if (!_vitalFile.empty() && !_vital.Members().empty()) {
            _vital = Json::MakeObject();
            WriteVitalCopy();
        }
    }

    // The database comes first. If the run ends between the two writes, the copy lags behind, and
    // GetVital brings it up to date at the next read.
    void SetVital(std::string_view key, std::string value) {
        Set(key, value);
        KeepVital(key, std::move(value));
    }

    // Gives an empty string for a key that is absent or holds a number; get_if accepts the null
    // that Find may return.
    std::string GetVital(std::string_view key) {
        const std::string* value = std::get_if<std::string>(Find(key));
        if (!value)
            return {};
        // The database wins over the copy. A value that was set through SetString, for instance,
        // enters the copy at its first read here; once both agree, a read writes nothing.
        if (const Json& copy = std::as_const(_vital)[key]; !copy.IsText() || copy.AsText() != *value)
            KeepVital(key, *value);
        return *value;
    }

    void ForgetVital(const std::string& key) {
        if (_vital.Contains(key)) {
            _vital.Remove(key);
            WriteVitalCopy();
        }
    }

    void Sync() {
        Persist([&] { _database->Sync(); });
    }

private:
    /// Whether the store was damaged, and replaced by an empty one.
    bool OpenOrReplace(const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        try {
            _values = _database.emplace(file).ReadAll();
            return false;
        } catch (const DamagedStore& damage) {
            // ReadAll may have thrown with the connection still open. It is closed before its
            // files are moved.
            _database.reset();
            const std::string aside = Files::SetAside(file).string();
            std::error_code absent;
            // The log and the shared-memory file must leave with their database, or SQLite could
            // take them for those of the new one. They follow its new name, as in
            // "preferences.db.damaged-wal", so that the set still belongs together. Either may be
            // absent, which the error code absorbs.
            for (const char* companion : {"-wal", "-shm"})
                std::filesystem::rename(file.string() + companion, aside + companion, absent);
            _database.emplace(file);
            Tell(LogLevel::Error,
                 fmt::format("The preferences are damaged ({}) and were set aside as {}", damage.what(), aside));
            return true;
        }
    }

    /// Puts back what the second copy holds and the store lacks.
    void RecoverVitalValues(bool storeReplaced) {
        // Set only now, once a database is open; until then KeepVital does nothing.
        _vitalFile = Files::DataFolder() / VitalCopyName;
        try {
            // A missing, unreadable or empty file counts as an empty copy, not as a damaged one.
            if (const std::optional<std::string> text = Files::TryRead(_vitalFile); text && !text->empty())
                _vital = Json::Parse(*text, _vitalFile.string());
            if (!_vital.IsObject())
                throw Error("it holds no object");
        } catch (const std::exception& error) {
            Tell(LogLevel::Error,
                 fmt::format("The second copy of the vital preferences is damaged, and is written anew: {}",
                             error.what()));
            _vital = Json::MakeObject();
        }
        bool recovered = false;
        // Runs at every opening, not just after a replacement. A key that the store already has
        // keeps the store's value: with "a" in both and "b" only in the copy, just "b" is taken
        // over.
        for (const auto& [key, value] : _vital.Members())
            if (value.IsText() && !Find(key)) {
                Set(key, value.AsText());
                recovered = true;
            }
        // The mark goes through Set like any other value, so WasLost stays true over later runs
        // until ForgetLoss or DeleteAll removes it.
        if (storeReplaced && recovered)
            Tell(LogLevel::Warning, "The vital preferences were taken from their second copy");
        else if (storeReplaced)
            Set(LostKey, 1);
    }

    void KeepVital(std::string_view key, std::string value) {
        if (_vitalFile.empty())
            return;
        _vital[key] = std::move(value);
        WriteVitalCopy();
    }

    // Writes the whole copy each time. The first failure is logged and later ones stay quiet until
    // a write has worked again.
    void WriteVitalCopy() {
        try {
            Files::Replace(_vitalFile, _vital.Dump());
            _vitalCopyFailed = false;
        } catch (const Error& error) {
            if (!std::exchange(_vitalCopyFailed, true))
                Tell(LogLevel::Error,
                     fmt::format("The second copy of the vital preferences cannot be written: {}", error.what()));
        }
    }

    // Runs a database change if there is a database, and logs a failure unless it repeats the one
    // before. Failures "full", "full", "locked" give two lines; a success in between clears the
    // memory, so that the same failure is told again.
    template <class Work>
    void Persist(Work work) {
        try {
            if (_database)
                work();
            _writeFailure.clear();
        } catch (const Error& error) {
            // A full disk fails every write alike.
            if (error.what() != std::exchange(_writeFailure, error.what()))
                Tell(LogLevel::Error, fmt::format("The preferences cannot be written: {}", error.what()));
        }
    }

    /// While the store opens, the line waits for `FlushLog`.
    void Tell(LogLevel level, std::string message) {
        if (_opening)
            _untold.emplace_back(level, std::move(message));
        else
            Log::Write(level, message);
    }

    std::optional<Database> _database;
    Values _values;
    std::vector<std::pair<LogLevel, std::string>> _untold;
    /// Why the latest write failed; empty once one has worked.
    std::string _writeFailure;
    bool _opening = true;
    /// The second copy of the vital values, by key; no file when the run keeps no data.
    Json _vital = Json::MakeObject();
    std::filesystem::path _vitalFile;
    bool _vitalCopyFailed = false;
};

// Flushing at each access is what brings out the messages of the opening; after the first time the
// list is empty and costs nothing.
Store& TheStore() {
    Store& store = Runtime::Get<Store>();
    store.FlushLog();
    return store;
}

// The stored type must match exactly, without conversion: a key set as the int 3 gives GetFloat
// its fallback.
template <class T>
T Get(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(TheStore().Find(key));
    return value ? *value : fallback;
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    // The fallback becomes a std::string because Get deduces from it the type to look for.
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    TheStore().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    TheStore().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    TheStore().Set(key, std::string(value));
}

void SetVitalString(std::string_view key, std::string_view value) {
    TheStore().SetVital(key, std::string(value));
}

std::string GetVitalString(std::string_view key) {
    return TheStore().GetVital(key);
}

bool WasLost() {
    return HasKey(LostKey);
}

void ForgetLoss() {
    DeleteKey(LostKey);
}

// True whatever the type, so a key may exist and still give a getter its fallback.
bool HasKey(std::string_view key) {
    return TheStore().Find(key) != nullptr;
}

// Both places must forget the key; left in the second copy, it would return at the next opening.
void DeleteKey(std::string_view key) {
    Store& store = TheStore();
    store.Delete(std::string(key));
    store.ForgetVital(std::string(key));
}

void DeleteAll() {
    TheStore().DeleteAll();
}

void Save() {
    TheStore().Sync();
}

} // namespace Velkaro::Engine::Preferences
