#pragma once
// Reading one whole file the game ships or keeps (levels, language packs, deploy.json,
// scripts, saved files). Only a regular file is read, and only up to a size limit, so a
// path that names a pipe, a device or a folder can neither hang the game nor fill its memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace ts {

// The largest content file read: ours are a few kB.
constexpr std::size_t kContentFileLimit = std::size_t{1} << 20;

struct FileText {
    std::optional<std::string> text;  // the whole file, or nothing
    std::string problem;              // without text: what was found instead ("a folder, not a file")
    bool missing = false;             // without text: nothing is there at all
};

// Reads `file` whole when it is a regular file of at most `limit` bytes. It is opened without
// waiting and checked before a byte is read, so a pipe never blocks.
FileText readWholeFile(const std::filesystem::path& file, std::size_t limit = kContentFileLimit);

}  // namespace ts
