#pragma once
// The per-app data folder (the player's saved files) and a cache folder (files the game can rebuild,
// such as downloaded pictures and thumbnails). Files are read and written whole; a write replaces the
// old file atomically, so after a crash at any moment the file holds either the old or the new
// content, never a mix.
//
// Names are relative to their folder, written the way the game spells them: "/PlayerPack.json" and
// "PlayerPack.json" both mean <folder>/PlayerPack.json, and "a/b.json" creates the subfolder "a" on
// write. A name that could leave its folder (a ".." component, a NUL byte) or that names no file
// ("", "/", "a/") is refused with a log line. Symbolic links the player puts inside the folder are
// followed; the folder is theirs.
//
// Single-threaded: one DataFolder per process, used from the main thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

enum class Folder { Data, Cache };

class DataFolder {
public:
    // $XDG_DATA_HOME/tumblestick (else ~/.local/share/tumblestick) and $XDG_CACHE_HOME/tumblestick
    // (else ~/.cache/tumblestick). Relative XDG values are ignored, as the XDG rules ask.
    DataFolder();
    // The --data-dir override: data in `dataDir`, cache in `dataDir`/cache.
    explicit DataFolder(std::filesystem::path dataDir);

    // The folders need not exist yet; writes create them on demand.
    const std::filesystem::path& dataPath() const { return data_; }
    const std::filesystem::path& cachePath() const { return cache_; }
    const std::filesystem::path& path(Folder folder) const { return folder == Folder::Data ? data_ : cache_; }

    // nullopt when the file is missing (silently) or cannot be read (logged).
    std::optional<std::string> readText(std::string_view name, Folder folder = Folder::Data) const;
    std::optional<std::vector<uint8_t>> readBytes(std::string_view name, Folder folder = Folder::Data) const;

    // Atomic replacement: temp file beside the target, fsync, rename over the target, fsync the
    // folder. On failure: one log line, the temp file removed, the old file untouched, false.
    bool writeText(std::string_view name, std::string_view text, Folder folder = Folder::Data) const;
    bool writeBytes(std::string_view name, std::span<const uint8_t> bytes,
                    Folder folder = Folder::Data) const;

    // True when `name` is a regular file (after following links).
    bool exists(std::string_view name, Folder folder = Folder::Data) const;
    // True once no file of that name remains (so removing a missing file succeeds); a directory is
    // not removed.
    bool remove(std::string_view name, Folder folder = Folder::Data) const;

    // For a file that exists but does not parse: renames it to NAME.corrupt-<unix seconds> and logs
    // it, so the player's next save cannot destroy what might still be recovered. Returns the new
    // path, or nullopt when there was nothing to move or the rename failed (logged).
    std::optional<std::filesystem::path> moveAside(std::string_view name, Folder folder = Folder::Data) const;

    // The full path of `name`, or nullopt (logged) when the name is refused.
    std::optional<std::filesystem::path> resolve(std::string_view name, Folder folder = Folder::Data) const;

private:
    std::filesystem::path data_;
    std::filesystem::path cache_;
};

// FILE`suffix`<unix seconds>, with -2, -3 … appended if that name is taken: a name beside `file`
// for a copy of it that is kept.
std::filesystem::path stampedBeside(const std::filesystem::path& file, std::string_view suffix);

// Renames `file` to FILE.corrupt-<unix seconds> (with -2, -3 … appended if that name is taken) and
// logs one line naming it and `reason`. Never deletes. Shared by the data folder and the preference
// store. Returns the new path, or nullopt when the rename failed (logged).
std::optional<std::filesystem::path> moveFileAside(const std::filesystem::path& file,
                                                   std::string_view reason);

}  // namespace ts
