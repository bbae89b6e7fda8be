#pragma once
// The preference store: 32-bit ints, floats and strings by key, each key holding one typed value.
// Backed by one SQLite file in WAL mode with synchronous=FULL, and every write is its own committed
// transaction: once a set*/delete* call returns, the change survives the game being killed or the
// machine losing power.
//
// A store file that is corrupt or cannot be opened is moved aside (NAME.corrupt-<unix seconds>, never
// deleted) and a fresh store is started in its place; if no file can be used at all, the store lives
// in memory for this run so the game still plays (persistent() then reads false).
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

    int open(const std::string& location, std::string& error);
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
