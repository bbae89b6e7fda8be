#include "engine/store/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/store/read_file.h"

namespace fs = std::filesystem;

namespace ts {
namespace {

constexpr const char* kAppFolder = "tumblestick";
// Far above any file the game saves; a larger one is not ours.
constexpr std::size_t kSavedFileLimit = std::size_t{64} << 20;

// Owns a file descriptor; closes it unless released.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports the result: a failed close can be the first sign of a failed write.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string errnoText(int err) {
    return std::strerror(err);
}

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute())
        return home;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        fs::path(found->pw_dir).is_absolute()) {
        return found->pw_dir;
    }
    fs::path fallback = fs::temp_directory_path();
    log::warn("data folder: no home folder found; using ", fallback);
    return fallback;
}

// $VAR when it is set to an absolute path, else ~/homeRelative.
fs::path xdgFolder(const char* var, const char* homeRelative) {
    const char* value = std::getenv(var);
    if (value != nullptr && fs::path(value).is_absolute())
        return value;
    return homeFolder() / homeRelative;
}

// Makes a directory's entries (a rename, a new file or subfolder) durable.
bool fsyncFolder(const fs::path& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

// Creates `dir` and any missing parents, and syncs each new entry so a crash cannot lose a folder
// that a file was just written into.
bool createFolders(const fs::path& dir, std::error_code& ec) {
    fs::path existing = dir;
    while (!existing.empty() && !fs::exists(existing, ec))
        existing = existing.parent_path();
    fs::create_directories(dir, ec);
    if (ec)
        return false;
    for (fs::path p = dir; p != existing && p.has_relative_path(); p = p.parent_path()) {
        fsyncFolder(p.parent_path());
    }
    return true;
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

DataFolder::DataFolder()
    : data_(xdgFolder("XDG_DATA_HOME", ".local/share") / kAppFolder),
      cache_(xdgFolder("XDG_CACHE_HOME", ".cache") / kAppFolder) {}

// Absolute, so that every file has a parent folder to sync even for "--data-dir save".
DataFolder::DataFolder(fs::path dataDir) : data_(fs::absolute(dataDir).lexically_normal()) {
    if (!data_.has_filename())
        data_ = data_.parent_path();  // "dir/" → "dir"
    cache_ = data_ / "cache";
}

std::optional<fs::path> DataFolder::resolve(std::string_view name, Folder folder) const {
    auto refuse = [&](std::string_view why) -> std::optional<fs::path> {
        log::warn("data folder: refused file name \"", name, "\": ", why);
        return std::nullopt;
    };
    if (name.find('\0') != std::string_view::npos) {
        log::warn("data folder: refused a file name containing a NUL byte");
        return std::nullopt;
    }
    size_t start = name.find_first_not_of('/');
    if (start == std::string_view::npos)
        return refuse("it names no file");
    fs::path relative(name.substr(start));
    for (const fs::path& part : relative) {
        if (part == "..")
            return refuse("a \"..\" part could leave its folder");
    }
    relative = relative.lexically_normal();
    if (!relative.has_filename() || relative == ".")
        return refuse("it names no file");
    return path(folder) / relative;
}

std::optional<std::vector<uint8_t>> DataFolder::readBytes(std::string_view name, Folder folder) const {
    auto file = resolve(name, folder);
    if (!file)
        return std::nullopt;
    FileText read = readWholeFile(*file, kSavedFileLimit);
    if (!read.text) {
        // Missing is the normal first run; anything else is worth a line.
        if (!read.missing)
            log::warn("could not read ", *file, ": ", read.problem);
        return std::nullopt;
    }
    return std::vector<uint8_t>(read.text->begin(), read.text->end());
}

std::optional<std::string> DataFolder::readText(std::string_view name, Folder folder) const {
    auto bytes = readBytes(name, folder);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool DataFolder::writeBytes(std::string_view name, std::span<const uint8_t> bytes, Folder folder) const {
    auto target = resolve(name, folder);
    if (!target)
        return false;
    const fs::path dir = target->parent_path();
    // One fixed temp name per target: a crash leaves at most one stale temp, which the next write
    // of that file truncates and reuses.
    fs::path temp = dir / ".";
    temp += target->filename();
    temp += ".partial";

    std::error_code ec;
    if (!createFolders(dir, ec)) {
        log::error("could not write ", *target, ": cannot create its folder: ", ec.message());
        return false;
    }
    Fd folderFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() < 0) {
        log::error("could not write ", *target, ": cannot open its folder: ", errnoText(errno));
        return false;
    }
    // A second copy of the game saving into the same folder waits here instead of writing into our
    // temp file. Released when folderFd closes, or when the process dies.
    ::flock(folderFd.get(), LOCK_EX);

    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (fd.get() < 0) {
        // Nothing of ours to clean up, and the temp name may belong to something else.
        log::error("could not write ", *target, ": cannot create ", temp, ": ", errnoText(errno));
        return false;
    }
    auto fail = [&](std::string_view step, int err) {
        ::unlink(temp.c_str());
        log::error("could not write ", *target, ": ", step, ": ", errnoText(err));
        return false;
    };
    if (!writeAll(fd.get(), bytes))
        return fail("write", errno);
    if (::fsync(fd.get()) != 0)
        return fail("fsync", errno);
    if (!fd.close())
        return fail("close", errno);
    if (::rename(temp.c_str(), target->c_str()) != 0)
        return fail("rename", errno);
    // The new content is in place; if the folder cannot be synced it is still the file the game
    // reads, so this is reported but not a failure.
    if (::fsync(folderFd.get()) != 0)
        log::warn("could not sync folder ", dir, " after writing ", target->filename());
    return true;
}

bool DataFolder::writeText(std::string_view name, std::string_view text, Folder folder) const {
    return writeBytes(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), folder);
}

bool DataFolder::exists(std::string_view name, Folder folder) const {
    auto file = resolve(name, folder);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

bool DataFolder::remove(std::string_view name, Folder folder) const {
    auto file = resolve(name, folder);
    if (!file)
        return false;
    if (::unlink(file->c_str()) != 0) {
        if (errno == ENOENT)
            return true;
        log::warn("could not remove ", *file, ": ", errnoText(errno));
        return false;
    }
    fsyncFolder(file->parent_path());
    return true;
}

std::optional<fs::path> DataFolder::moveAside(std::string_view name, Folder folder) const {
    auto file = resolve(name, folder);
    std::error_code ec;
    if (!file || !fs::exists(fs::symlink_status(*file, ec)))
        return std::nullopt;
    return moveFileAside(*file, "cannot be read");
}

fs::path stampedBeside(const fs::path& file, std::string_view suffix) {
    using namespace std::chrono;
    const std::string stamp =
        std::string(suffix) +
        std::to_string(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
    fs::path name = file;
    name += stamp;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) {
        name = file;
        name += stamp + "-" + std::to_string(n);
    }
    return name;
}

std::optional<fs::path> moveFileAside(const fs::path& file, std::string_view reason) {
    const fs::path aside = stampedBeside(file, ".corrupt-");
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        log::error(file, " ", reason, ", and could not be moved aside: ", errnoText(errno));
        return std::nullopt;
    }
    fsyncFolder(file.parent_path());
    log::warn(file, " ", reason, "; moved it aside to ", aside.filename());
    return aside;
}

}  // namespace ts
