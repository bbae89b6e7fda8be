/*
 * Turns the JSON files of the levels folder into level templates, catalogue entries and missions.
 * loadLevels reads and checks the files and leaves the shared tables alone; registerLevels runs it
 * once and fills the two tables that levelCatalogue and levelMission read. Prop templates have to
 * be registered before that, because a level naming an unknown one is dropped.
 */
#include "game/content/levels/levels.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/store/read_file.h"
#include "game/content/levels/level_builder.h"

namespace ts::game {
namespace {

CataloguePool& registered() {
    // Built on the first call, so it exists whenever a caller first asks; until registerLevels has
    // run it is empty.
    static CataloguePool pool;
    return pool;
}

// The registered levels' data by id, for what the catalogue entries do not carry.
std::map<int, std::shared_ptr<const LevelData>>& missions() {
    static std::map<int, std::shared_ptr<const LevelData>> byId;
    return byId;
}

// A prop piece, and a hazard riding a path, must name a template the registry has.
bool propsKnown(const LevelData& d) {
    for (std::size_t i = 0; i < d.pieces.size(); ++i) {
        const LevelPiece& p = d.pieces[i];
        const bool carriesProp = p.kind == LevelPiece::Kind::Prop || p.kind == LevelPiece::Kind::PathHazard;
        if (carriesProp && !Templates::contains(p.templateName)) {
            log::warn("levels: ", d.file, ": \"pieces[", i, "].template\" names no template ('",
                      p.templateName, "'); the level is left out");
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<LevelData> loadLevels(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // When the folder cannot be opened the loop above runs zero times, and the error code is what
    // tells that apart from an empty folder.
    if (ec) {
        log::error("levels: cannot read the folder ", folder.string(), " (", ec.message(), "); no levels");
        return {};
    }
    // Directory order is unspecified, so sorting decides which of two files with the same id wins.
    // Paths compare as text: "level10.json" comes before "level2.json".
    std::sort(files.begin(), files.end());
    std::vector<LevelData> levels;
    std::set<int> ids;
    for (const std::filesystem::path& path : files) {
        // Named as the game's files are: relative to the content folder's parent.
        const std::string name = "content/levels/" + path.filename().string();
        const FileText read = readWholeFile(path);
        if (!read.text) {
            log::warn("levels: ", name, ": cannot be read: ", read.problem, "; the level is left out");
            continue;
        }
        std::optional<LevelData> level = parseLevel(*read.text, name);
        if (!level || !propsKnown(*level))
            continue;
        // The id is claimed only after the other checks, so a broken file does not block a later
        // good one with the same id.
        if (!ids.insert(level->id).second) {
            log::warn("levels: ", name, ": \"id\" ", level->id,
                      " is taken by an earlier file; the level is left out");
            continue;
        }
        levels.push_back(std::move(*level));
    }
    return levels;
}

void registerLevels() {
    static bool done = false;
    if (done)
        return;
    done = true;
    std::vector<LevelData> levels = loadLevels(contentFolder() / "levels");
    // By number now, so level 2 comes before level 10 in the catalogue.
    std::sort(levels.begin(), levels.end(),
              [](const LevelData& a, const LevelData& b) { return a.id < b.id; });
    for (LevelData& d : levels) {
        const std::string name = "level" + std::to_string(d.id);
        // Copies the name and price out before the next line moves `d` away.
        registered().push_back({name, d.id, d.price, d.name});
        auto data = std::make_shared<const LevelData>(std::move(d));
        missions()[data->id] = data;
        // The builder holds its own share of the data, so the level can be built again and again
        // from one unchanging copy.
        Templates::add(name, [data](GameObject& root) { buildLevel(root, *data); });
    }
}

const CataloguePool& levelCatalogue() {
    return registered();
}

const UnlockMission* levelMission(int id) {
    const auto it = missions().find(id);
    return it == missions().end() ? nullptr : &it->second->mission;
}

}  // namespace ts::game
