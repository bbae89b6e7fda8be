#include "engine/store/prefs.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/store/data_folder.h"

namespace fs = std::filesystem;

namespace ts {
namespace {

// The type column names what the value column holds, so that an int and a float with the same
// number stay apart and the file reads plainly in the sqlite3 shell.
constexpr const char* kColumns =
    " ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value"
    ") WITHOUT ROWID";

// Rebuilds a table made without its primary key, where each save of a key added a row: each key
// keeps the last row it wrote of a kind this store reads. One transaction, so the table is
// either the old one or the rebuilt one.
const std::string kRebuild =
    std::string(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE prefs_rebuilt") +
    kColumns +
    ";"
    "INSERT INTO prefs_rebuilt (key, type, value)"
    " SELECT key, type, value FROM prefs WHERE rowid IN (SELECT max(rowid) FROM prefs"
    "  WHERE key IS NOT NULL AND type IN ('int', 'float', 'string') GROUP BY key);"
    "DROP TABLE prefs;"
    "ALTER TABLE prefs_rebuilt RENAME TO prefs;"
    "COMMIT;";

constexpr const char* kStatementText[] = {
    "SELECT type, value FROM prefs WHERE key = ?1",
    "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "SELECT key, type, value FROM prefs ORDER BY key",
};

constexpr const char* kTypeName[] = {"int", "float", "string"};  // by PrefValue index

// Resets a cached statement when leaving scope, so it holds no lock, snapshot or bound text.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    sqlite3_stmt* operator*() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string_view columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string_view()
                           : std::string_view(text, sqlite3_column_bytes(statement, column));
}

// The value of a (type, value) column pair; nullopt for a row this store could not have written.
std::optional<PrefValue> readValue(sqlite3_stmt* statement, int typeColumn) {
    const std::string_view type = columnText(statement, typeColumn);
    const int valueColumn = typeColumn + 1;
    const int storage = sqlite3_column_type(statement, valueColumn);
    if (type == "int" && storage == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(statement, valueColumn);
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return PrefValue(std::in_place_type<int32_t>, static_cast<int32_t>(v));
    }
    if (type == "float" && storage == SQLITE_FLOAT) {
        return PrefValue(static_cast<float>(sqlite3_column_double(statement, valueColumn)));
    }
    // SQLite stores a NaN as NULL.
    if (type == "float" && storage == SQLITE_NULL) {
        return PrefValue(std::numeric_limits<float>::quiet_NaN());
    }
    if (type == "string" && storage == SQLITE_TEXT) {
        return PrefValue(std::string(columnText(statement, valueColumn)));
    }
    return std::nullopt;
}

// Runs a statement that yields at most one row of text and returns its first column.
int queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            out = columnText(statement, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

// Failures that show the file itself is damaged or is no preference store: only those move it
// aside. Any other failure (a permission refused, as a run under another user leaves the file; a
// folder where the store's log should be; another process holding it; a full disk) says nothing
// against the player's file, and moving it would hide their progress for no reason.
bool isDamage(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// Writes a complete copy of `db` to the new file `file` (never over an existing one).
int copyInto(sqlite3* db, const fs::path& file) {
    sqlite3_stmt* stmt = nullptr;
    // The path is bound as a parameter, never spliced into the statement.
    int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        const std::string target = file.string();
        sqlite3_bind_text(stmt, 1, target.c_str(), static_cast<int>(target.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Moves the store's write-ahead log and shared-memory index after it, so that a fresh store does not
// replay a log written for the old file, and the set aside copy opens with its own log.
void moveSidecars(const fs::path& file, const fs::path& aside) {
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path from = file, to = aside;
        from += suffix;
        to += suffix;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(from, ec)))
            continue;
        fs::rename(from, to, ec);
        if (ec)
            log::warn("preferences: could not move ", from, " aside: ", ec.message());
    }
}

}  // namespace

Prefs::Prefs(fs::path file) : file_(std::move(file)) {
    std::string error;
    std::error_code ec;
    if (!file_.parent_path().empty())
        fs::create_directories(file_.parent_path(), ec);
    int rc = SQLITE_CANTOPEN;
    if (ec) {
        error = "cannot create its folder: " + ec.message();
    } else {
        rc = open(file_.string(), error);
        if (isDamage(rc) && fs::exists(fs::symlink_status(file_, ec))) {
            if (auto aside = moveFileAside(file_, "is not a usable preference store (" + error + ")")) {
                moveSidecars(file_, *aside);
                rc = open(file_.string(), error);
            }
        }
    }
    persistent_ = rc == SQLITE_OK;
    if (persistent_)
        return;
    // The file is left as it is; when it can still be read, the player's progress shows this run.
    sqlite3* source = nullptr;
    if (fs::is_regular_file(file_, ec) &&
        sqlite3_open_v2(file_.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(source);
        source = nullptr;
    }
    bool copied = false;
    std::string memoryError;
    const int memory = openInMemory(source, copied, memoryError);
    sqlite3_close(source);
    if (memory != SQLITE_OK) {
        log::error("preferences: cannot use ", file_, " (", error, ") nor an in-memory store (", memoryError,
                   "); every read gives its default");
        return;
    }
    log::error("preferences: cannot ", rc == SQLITE_READONLY ? "write to " : "use ", file_, " (", error,
               "); it is left as it is", copied ? ", its values read into memory" : "",
               ", and preferences are kept in memory for this run: they will not be saved");
}

int Prefs::openInMemory(sqlite3* source, bool& copied, std::string& error) {
    close();
    int rc = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    copied = false;
    if (rc == SQLITE_OK && source != nullptr) {
        sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source, "main");
        copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        sqlite3_backup_finish(backup);
    }
    return rc == SQLITE_OK ? setUp(":memory:", error) : rc;
}

bool Prefs::leaveFileAfter(int rc) {
    if (!persistent_ || batchOpen_ || (rc & 0xff) != SQLITE_READONLY)
        return false;
    const std::string why = sqlite3_errmsg(db_);
    persistent_ = false;
    // The open connection still reads the file: what it holds comes along into memory.
    for (sqlite3_stmt*& statement : statements_) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3* file = std::exchange(db_, nullptr);
    bool copied = false;
    std::string error;
    const int memory = openInMemory(file, copied, error);
    sqlite3_close(file);
    if (memory != SQLITE_OK)
        log::error("preferences: cannot open an in-memory store (", error, "); every read gives its default");
    log::error("preferences: cannot write to ", file_, " (", why, "); it is left as it is",
               copied ? ", its values read into memory" : "",
               ", and preferences are kept in memory for the rest of this run: they will not be saved");
    return true;
}

Prefs::~Prefs() {
    if (batchOpen_) {
        batchDepth_ = 1;
        endBatch();
    }
    close();
}

void Prefs::beginBatch() {
    if (batchDepth_++ > 0 || db_ == nullptr)
        return;
    // IMMEDIATE: take the write lock now, so the commit cannot find another writer first.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && leaveFileAfter(rc))
        rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    batchOpen_ = rc == SQLITE_OK;
    if (!batchOpen_)
        log::error("preferences: could not start a batch of writes (", sqlite3_errmsg(db_),
                   "); each write commits on its own");
}

void Prefs::endBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !batchOpen_)
        return;
    batchOpen_ = false;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return;
    log::error("preferences: could not save a batch of writes: ", sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // What the batch wrote is not in the file: read from the file again.
    cache_.clear();
}

int Prefs::open(const std::string& location, std::string& error) {
    close();
    int rc = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK && sqlite3_db_readonly(db_, "main") == 1) {
        close();
        error = "it can be read but not written";
        return SQLITE_READONLY;
    }
    if (rc != SQLITE_OK) {
        error = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        close();
        return rc;
    }
    return setUp(location, error);
}

int Prefs::setUp(const std::string& location, std::string& error) {
    auto failed = [&](int code) {
        error = sqlite3_errmsg(db_);
        close();
        return code;
    };
    // Another copy of the game may be finishing a write; wait for it rather than fail.
    sqlite3_busy_timeout(db_, 2000);

    std::string result;
    int rc;
    if ((rc = queryText(db_, "PRAGMA journal_mode=WAL", result)) != SQLITE_OK)
        return failed(rc);
    if (result != "wal" && location != ":memory:") {
        log::warn("preferences: ", location, " cannot use write-ahead logging; using journal mode ", result);
    }
    if ((rc = queryText(db_, "PRAGMA synchronous=FULL", result)) != SQLITE_OK)
        return failed(rc);
    // A damaged page would otherwise surface later as a failed read of one key.
    if ((rc = queryText(db_, "PRAGMA quick_check", result)) != SQLITE_OK)
        return failed(rc);
    if (result != "ok") {
        close();
        // The first finding is enough for the log; the moved-aside copy keeps the rest.
        error = "damaged: " + result.substr(0, result.find('\n'));
        return SQLITE_CORRUPT;
    }
    const std::string schema = std::string("CREATE TABLE IF NOT EXISTS prefs") + kColumns;
    if ((rc = sqlite3_exec(db_, schema.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failed(rc);
    if ((rc = checkShape(location, error)) != SQLITE_OK) {
        close();
        return rc;
    }
    for (int i = 0; i < StatementCount; ++i) {
        rc = sqlite3_prepare_v3(db_, kStatementText[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                                nullptr);
        if (rc != SQLITE_OK)
            return failed(rc);
    }
    return SQLITE_OK;
}

int Prefs::checkShape(const std::string& location, std::string& error) {
    bool key = false, type = false, value = false, keyIsPrimary = false, otherPrimary = false;
    sqlite3_stmt* columns = nullptr;
    int rc =
        sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('prefs')", -1, &columns, nullptr);
    while (rc == SQLITE_OK && sqlite3_step(columns) == SQLITE_ROW) {
        const std::string_view name = columnText(columns, 0);
        const bool primary = sqlite3_column_int(columns, 1) > 0;
        key = key || name == "key";
        type = type || name == "type";
        value = value || name == "value";
        keyIsPrimary = keyIsPrimary || (name == "key" && primary);
        otherPrimary = otherPrimary || (name != "key" && primary);
    }
    sqlite3_finalize(columns);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return rc;
    }
    if (!key || !type || !value) {
        error = "its table has no key, type or value column";
        return SQLITE_NOTADB;
    }
    if (keyIsPrimary && !otherPrimary)
        return SQLITE_OK;

    // A table without its key: every save of a key added a row. Keep the file as it was first.
    fs::path kept;
    if (location != ":memory:") {
        kept = stampedBeside(file_, ".before-migration-");
        if ((rc = copyInto(db_, kept)) != SQLITE_OK) {
            error = std::string("its table lacks its key, and no copy could be kept to rebuild it: ") +
                    sqlite3_errmsg(db_);
            return SQLITE_CANTOPEN;
        }
    }
    std::string rows;
    queryText(db_, "SELECT count(*) FROM prefs", rows);
    if (sqlite3_exec(db_, kRebuild.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = std::string("its table lacks its key and could not be rebuilt: ") + sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return SQLITE_CANTOPEN;
    }
    std::string keys;
    queryText(db_, "SELECT count(*) FROM prefs", keys);
    log::warn("preferences: the table in ", location,
              " had no primary key, so keys gathered a row at each save (", rows,
              " rows); rebuilt it with each key's last value (", keys, " keys)",
              kept.empty() ? std::string() : ", the old file kept as " + kept.filename().string());
    return SQLITE_OK;
}

void Prefs::close() {
    for (sqlite3_stmt*& statement : statements_) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

void Prefs::put(std::string_view key, const PrefValue& value) {
    if (db_ == nullptr)
        return;
    StatementUse use(statements_[Put]);
    bindText(*use, 1, key);
    bindText(*use, 2, kTypeName[value.index()]);
    if (auto* i = std::get_if<int32_t>(&value))
        sqlite3_bind_int(*use, 3, *i);
    if (auto* f = std::get_if<float>(&value))
        sqlite3_bind_double(*use, 3, static_cast<double>(*f));
    if (auto* s = std::get_if<std::string>(&value))
        bindText(*use, 3, *s);
    if (const int rc = sqlite3_step(*use); rc != SQLITE_DONE) {
        if (leaveFileAfter(rc))
            return put(key, value);
        log::error("preferences: could not save \"", key, "\": ", sqlite3_errmsg(db_));
        if (auto it = cache_.find(key); it != cache_.end())
            cache_.erase(it);
        return;
    }
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second = value;
    } else {
        cache_.emplace(std::string(key), value);
    }
}

void Prefs::run(Statement statement, std::string_view key, std::string_view action) {
    if (db_ == nullptr)
        return;
    StatementUse use(statements_[statement]);
    if (statement != DeleteAll)
        bindText(*use, 1, key);
    const int rc = sqlite3_step(*use);
    if (rc != SQLITE_DONE && leaveFileAfter(rc))
        return run(statement, key, action);
    const bool done = rc == SQLITE_DONE;
    if (!done)
        log::error("preferences: could not ", action, ": ", sqlite3_errmsg(db_));
    // A failed delete may have done part of its work: forget rather than guess.
    if (statement == DeleteAll || !done) {
        cache_.clear();
    } else if (auto it = cache_.find(key); it != cache_.end()) {
        it->second = std::nullopt;
    }
}

void Prefs::setInt(std::string_view key, int32_t value) {
    put(key, PrefValue(std::in_place_type<int32_t>, value));
}
void Prefs::setFloat(std::string_view key, float value) {
    put(key, PrefValue(value));
}
void Prefs::setString(std::string_view key, std::string_view value) {
    put(key, PrefValue(std::string(value)));
}

std::optional<PrefValue> Prefs::value(std::string_view key) const {
    if (db_ == nullptr)
        return std::nullopt;
    if (auto it = cache_.find(key); it != cache_.end())
        return it->second;
    bool answered = false;
    std::optional<PrefValue> stored = query(key, answered);
    if (answered)  // a failed read is asked again next time
        cache_.emplace(std::string(key), stored);
    return stored;
}

std::optional<PrefValue> Prefs::query(std::string_view key, bool& answered) const {
    StatementUse use(statements_[Get]);
    bindText(*use, 1, key);
    int rc = sqlite3_step(*use);
    answered = rc == SQLITE_ROW || rc == SQLITE_DONE;
    if (rc == SQLITE_ROW)
        return readValue(*use, 0);
    if (rc != SQLITE_DONE)
        log::error("preferences: could not read \"", key, "\": ", sqlite3_errmsg(db_));
    return std::nullopt;
}

template <class T>
T Prefs::get(std::string_view key, T def) const {
    auto stored = value(key);
    if (stored && std::holds_alternative<T>(*stored))
        return std::get<T>(std::move(*stored));
    return def;
}

int32_t Prefs::getInt(std::string_view key, int32_t def) const {
    return get<int32_t>(key, def);
}
float Prefs::getFloat(std::string_view key, float def) const {
    return get<float>(key, def);
}
std::string Prefs::getString(std::string_view key, std::string def) const {
    return get<std::string>(key, std::move(def));
}

bool Prefs::hasKey(std::string_view key) const {
    if (db_ == nullptr)
        return false;
    if (auto it = cache_.find(key); it != cache_.end() && it->second)
        return true;
    StatementUse use(statements_[Get]);
    bindText(*use, 1, key);
    return sqlite3_step(*use) == SQLITE_ROW;
}

void Prefs::deleteKey(std::string_view key) {
    run(Delete, key, "delete a key");
}
void Prefs::deleteAll() {
    run(DeleteAll, {}, "delete every key");
}

std::vector<PrefEntry> Prefs::keys() const {
    std::vector<PrefEntry> entries;
    if (db_ == nullptr)
        return entries;
    StatementUse use(statements_[List]);
    int rc;
    while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
        std::string key(columnText(*use, 0));
        if (auto v = readValue(*use, 1)) {
            entries.push_back({std::move(key), std::move(*v)});
        } else {
            log::warn("preferences: skipping \"", key, "\", which holds a value of an unknown kind");
        }
    }
    if (rc != SQLITE_DONE)
        log::error("preferences: could not list the keys: ", sqlite3_errmsg(db_));
    return entries;
}

bool Prefs::backupTo(const fs::path& file) const {
    if (db_ == nullptr)
        return false;
    if (copyInto(db_, file) != SQLITE_OK) {
        log::error("preferences: could not copy the store to ", file, ": ", sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

}  // namespace ts
