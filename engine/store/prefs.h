#pragma once
// The preference store: 32-bit ints, floats and strings by key, each key holding one typed value.
// Backed by one SQLite file in WAL mode with synchronous=FULL, and every write is its own committed
// transaction: once a set*/delete* call returns, the change survives the game being killed or the
// machine losing power.
//
// A store file that is damaged (or is no preference store) is moved aside (NAME.corrupt-<unix
// seconds>, never deleted) and a fresh store is started in its place. A file that is sound but
// cannot be opened or written (a permission refused, as a run as another user leaves it; a folder
// where its log should be) is left where it is: one log line, and the store lives in memory for
// this run, holding what the file holds when it can still be read, so the game plays on and the
// progress is back once the fault is mended (persistent() then reads false). A table made without
// its primary key (each save of a key added a row) is rebuilt on opening with each key's last value,
// in one transaction, after a copy of the file is kept as NAME.before-migration-<unix seconds>.
//
// Reads are served from memory once a key has been read or written: a key read every frame costs a
// map lookup, not a query. So one running game owns its store; a second process writing the same
// file meanwhile is not seen until the next open.
//
// Single-threaded: used from the main thread. Keys and values are arbitrary bytes.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ts {

// The three kinds of value a key can hold, in the order int, float, string.
using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
};

class Prefs {
public:
    // Opens (creating the folder and file if missing) the store at `file`.
    explicit Prefs(std::filesystem::path file);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Setting a key replaces whatever it held, whatever its type. Failures are logged.
    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // `def` when the key is missing or holds another type.
    int32_t getInt(std::string_view key, int32_t def = 0) const;
    float getFloat(std::string_view key, float def = 0) const;
    std::string getString(std::string_view key, std::string def = "") const;
    // Whatever the key holds, for tools and scripts that do not know its type.
    std::optional<PrefValue> value(std::string_view key) const;

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Every entry in key order (bytewise), for the preference dump.
    std::vector<PrefEntry> keys() const;
    // Writes a complete copy of the store to `file` (a new file; the folder must
    // exist). False, with a log line, when the copy could not be made.
    bool backupTo(const std::filesystem::path& file) const;

    // While a Batch lives, writes go out as one transaction, committed when the outermost
    // batch ends: a step of the game that saves many keys (the end of a run) pays for one
    // commit, and its keys land together or not at all. Reads see the writes at once.
    class Batch {
    public:
        explicit Batch(Prefs& prefs) : prefs_(prefs) { prefs_.beginBatch(); }
        ~Batch() { prefs_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Prefs& prefs_;
    };

    // False when the store fell back to memory: nothing set in this run will be kept.
    bool persistent() const { return persistent_; }
    const std::filesystem::path& file() const { return file_; }

private:
    enum Statement { Get, Put, Delete, DeleteAll, List, StatementCount };

    // Opens the file or ":memory:", setting the store up; SQLITE_READONLY when the file opens
    // but cannot be written.
    int open(const std::string& location, std::string& error);
    // An in-memory store for this run, holding what `source` holds when given (`copied` says
    // whether that worked).
    int openInMemory(sqlite3* source, bool& copied, std::string& error);
    int setUp(const std::string& location, std::string& error);
    // Rebuilds a table made without its primary key; an error for a table that is not ours.
    int checkShape(const std::string& location, std::string& error);
    // After a write failed with `rc`: when the file can no longer be written, says so once and
    // moves the store into memory (true: try the write again there).
    bool leaveFileAfter(int rc);
    void close();
    void put(std::string_view key, const PrefValue& value);
    void run(Statement statement, std::string_view key, std::string_view action);
    template <class T>
    T get(std::string_view key, T def) const;

    std::optional<PrefValue> query(std::string_view key, bool& answered) const;
    void beginBatch();
    void endBatch();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    // What each key read or written so far holds (nullopt: missing). A write that fails leaves
    // the key out, so the next read asks the file again.
    mutable std::map<std::string, std::optional<PrefValue>, std::less<>> cache_;
    // Prepared once at open; reset after every use so no read holds a snapshot open.
    sqlite3_stmt* statements_[StatementCount] = {};
    bool persistent_ = false;
    int batchDepth_ = 0;
    bool batchOpen_ = false;  // a transaction was begun for the outermost batch
};

}  // namespace ts
