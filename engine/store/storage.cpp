/*
 * Pairs a data folder with a preference store; the process id in the scratch folder's name keeps
 * programs running together apart.
 */
#include "engine/store/storage.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace ts {

Storage::Storage(World&) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tumblestick-scratch-" + std::to_string(::getpid()));
    data_ = std::make_unique<DataFolder>(dir);
    prefs_ = std::make_unique<Prefs>(":memory:");
}

Storage::~Storage() = default;

void Storage::open(DataFolder folder) {
    data_ = std::make_unique<DataFolder>(std::move(folder));
    // `folder` was moved from above, so the path comes from data_.
    prefs_ = std::make_unique<Prefs>(data_->dataPath() / "prefs.sqlite");
}

}  // namespace ts
