#pragma once
// UILevelGame: one card of the map grid — the map's thumbnail, "Name: " + its name,
// "Best Score: " + its best, and play, edit, delete and export buttons.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/editor/game_data_editor_mode.h"

namespace ts {
class DataFolder;
class Label;
class TweenPosition;
class UISprite;
class World;
}  // namespace ts

namespace ts::game {

class UILevelGame : public Component {
public:
    static constexpr const char* kTemplate = "EditorLevelCard";
    // "Name: ", the part of the name label before the name.
    static constexpr std::size_t kNamePrefixLength = 6;

    Ref<Label> nameLevel, scoreLevel;
    Ref<UISprite> screenshot;
    Ref<UISprite> imageBtn;  // the play button's face
    Ref<TweenPosition> tweenPosition;
    std::int32_t idUI = 0;
    std::int64_t scoreBest = 0;
    bool canPlay = false;

    // Takes the map's id: whether it can be played (its last live record), the play button's
    // look, and the picture. The records are read from the map list, or taken from `maps` when
    // the caller has just read it (the grid, once for all its cards).
    void SetId(std::int32_t id);
    void SetId(std::int32_t id, const std::vector<LevelEditor>& maps);
    void SetName(const std::string& name);
    void SetScore(std::int64_t score);
    // The name as shown, without "Name: ".
    std::string mapName() const;

    void OnClickPlayLevel();
    void OnClickEditLevel();
    void OnClickDeleteLevel();
    // Writes the map into the data folder's "exports/" and says where in a toast.
    void OnClickExportLevel();

    // The picture a card of map `id` named `name` shows: its thumbnail when the file reads
    // (registered as a picture), else the example map's picture when `name` is exactly an example
    // map's name, else "" (no picture).
    static std::string CardPicture(const DataFolder& data, std::int32_t id, const std::string& name);
    // The file an export of map `id` goes to, inside the data folder.
    static std::string ExportFileName(std::int32_t id);
};

// Registers the card template kTemplate.
void registerLevelCard();

}  // namespace ts::game
