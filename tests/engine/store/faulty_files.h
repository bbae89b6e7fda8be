#pragma once
// FaultyFiles: while it lives, SQLite opens files through a wrapper of the usual file layer that
// can refuse to open a file (as a permission problem does) or hand the store file out read-only
// (as a file owned by another user does). The tests run as root, where a chmod stops nothing, so
// this is how they meet those faults.
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace ts::store_test {

class FaultyFiles {
public:
    // Files whose name ends in `refusedSuffix` fail to open with `code`; those ending in
    // `readOnlySuffix` open read-only whatever the store asks.
    struct Faults {
        std::string refusedSuffix;
        int code = SQLITE_CANTOPEN;
        std::string readOnlySuffix;
        // Once set, writes to a write-ahead log are refused as a read-only file refuses them.
        bool refuseWrites = false;
    };
    // Refuses writes from now on, as when the store's files change hands while the game runs.
    void refuseWrites() { faults_().refuseWrites = true; }

    explicit FaultyFiles(Faults faults) {
        faults_() = std::move(faults);
        real_() = sqlite3_vfs_find(nullptr);
        vfs_ = *real_();
        vfs_.zName = "faulty-files";
        vfs_.pNext = nullptr;
        vfs_.xOpen = &open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    FaultyFiles(const FaultyFiles&) = delete;
    FaultyFiles& operator=(const FaultyFiles&) = delete;
    ~FaultyFiles() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_(), 1);
    }

private:
    static Faults& faults_() {
        static Faults faults;
        return faults;
    }
    static sqlite3_vfs*& real_() {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        const Faults& faults = faults_();
        const std::string_view path = name != nullptr ? name : "";
        if (!faults.refusedSuffix.empty() && path.ends_with(faults.refusedSuffix)) {
            file->pMethods = nullptr;
            return faults.code;
        }
        if (!faults.readOnlySuffix.empty() && path.ends_with(faults.readOnlySuffix)) {
            flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            flags |= SQLITE_OPEN_READONLY;
        }
        const int rc = real_()->xOpen(real_(), name, file, flags, outFlags);
        if (rc == SQLITE_OK && path.ends_with("-wal") && file->pMethods != nullptr) {
            static sqlite3_io_methods methods;
            static const sqlite3_io_methods* realMethods;
            realMethods = file->pMethods;
            methods = *realMethods;
            methods.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
                return faults_().refuseWrites ? SQLITE_READONLY
                                              : realMethods->xWrite(f, data, amount, offset);
            };
            file->pMethods = &methods;
        }
        return rc;
    }

    sqlite3_vfs vfs_{};
};

}  // namespace ts::store_test
