/*
 * Opens the path once and does everything else through that descriptor: check the kind of file,
 * check its size, then read to the end. Each failure returns early as a FileText with no text and
 * a short phrase saying what was found. Only a path with nothing at it also sets the missing flag.
 */
#include "engine/store/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ts {
namespace {

FileText failed(std::string problem, bool missing = false) {
    return {std::nullopt, std::move(problem), missing};
}

// Exact multiples of 1024 print as kB, the rest as bytes: 1048576 gives "1024 kB", 1500 gives
// "1500 bytes".
std::string sizeText(std::size_t bytes) {
    return bytes % 1024 == 0 && bytes >= 1024 ? std::to_string(bytes / 1024) + " kB"
                                              : std::to_string(bytes) + " bytes";
}

}  // namespace

FileText readWholeFile(const std::filesystem::path& file, std::size_t limit) {
    // O_NONBLOCK: opening a pipe with no writer would otherwise wait for one forever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        // ENOTDIR means a parent in the path is not a folder, so nothing can exist there either.
        if (err == ENOENT || err == ENOTDIR)
            return failed("missing", true);
        if (err == EACCES || err == EPERM)
            return failed("permission denied");
        return failed(std::strerror(err));
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asking the descriptor, not the path, describes the very file that is read, even if the path
    // is replaced meanwhile.
    if (::fstat(fd, &info) != 0)
        return failed(std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        return failed("a folder, not a file");
    if (!S_ISREG(info.st_mode))
        return failed("not a regular file (a pipe, a device or a socket)");
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        return failed("too large (" + std::to_string(info.st_size) + " bytes; at most " + sizeText(limit) +
                      ")");
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0)
            break;
        if (n < 0) {
            // A signal arrived before any byte was read; nothing is lost by trying again.
            if (errno == EINTR)
                continue;
            return failed(std::strerror(errno));
        }
        // A file still growing as it is read is held to the same limit.
        if (text.size() + static_cast<std::size_t>(n) > limit)
            return failed("too large (more than " + sizeText(limit) + ")");
        text.append(chunk, static_cast<std::size_t>(n));
    }
    return {std::move(text), {}, false};
}

}  // namespace ts
