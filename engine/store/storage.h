#pragma once
// Storage: the running game's saved data — the preference store and the data
// folder — reached as world.system<Storage>(). The binary opens it on the folder of
// --data-dir (or the XDG default); until then it keeps preferences in memory and
// files in a temporary folder, so tests and tools never touch a player's data.
#include <memory>

#include "engine/core/world.h"
#include "engine/store/data_folder.h"
#include "engine/store/prefs.h"

namespace ts {

class Storage : public System {
public:
    explicit Storage(World& world);
    ~Storage() override;

    // Opens the preference store "prefs.sqlite" in the folder.
    void open(DataFolder folder);

    Prefs& prefs() { return *prefs_; }
    DataFolder& data() { return *data_; }

private:
    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<Prefs> prefs_;
};

}  // namespace ts
