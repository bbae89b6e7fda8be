#pragma once
// RankPanel: the menu's rank board "panelRank". It shows who the player is — the name
// ("playerName"), the avatar ("rankAvatar", a button that opens the profile) in its frame
// ("rankAvatarFrame") — and offers the rows of a score board: GetRankSlot adds a row to the grid
// ("rankGrid"), GetMyRank puts the player's own row under "myRank". The game has no board of
// other players' scores, so nothing calls the row operations; the rows are destroyed whenever
// the panel is hidden.
//
// The board starts with the menu (it sits on its own object, not on the hidden panel): a player
// with no display name yet is given a generated one then, and the menu's name tag follows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/menu/rank_slot.h"

namespace ts {
class Button;
class Label;
class UISprite;
class World;
}  // namespace ts

namespace ts::game {

class AvatarSpriteController;
namespace ui {
struct TitledPanel;
}

struct Region {
    std::string code;     // upper-case country code, "DE"
    std::string picture;  // its flag
};

class RankPanel : public Component {
public:
    Ref<GameObject> panelRank;  // the titled panel's veil
    Ref<GameObject> parent;     // the grid the rows go in
    Ref<GameObject> loadingGo;  // shown while a board would be fetched; the game fetches none
    Ref<Label> playerName;
    std::vector<Ref<RankSlot>> rankList;  // the rows made, owned here
    std::vector<Region> regions;          // the flags, looked up in this order
    Ref<GameObject> myRank;               // holds the player's own row
    Ref<RankSlot> myRankSlot;
    Ref<UISprite> avatar, avatarFrame;
    Ref<Button> avatarButton;             // the avatar's face: opens the profile
    Ref<AvatarSpriteController> sprites;  // avatarData and avatarFrameData
    std::vector<std::string> listUserId, listUserName;
    float rowWidth = 1200;  // canvas units
    // Told the name given to a player who had none (the menu's name tag shows it).
    std::function<void(const std::string&)> onNameGiven;

    void UpdatePlayerName(const std::string& username);
    void UpdatePlayerMainBoard(const std::string& username);
    // The stored display name on the board.
    void GetLeaderBoardMain();
    // The avatar's picture and the frame's (none for -1); an id with no picture shows the default.
    void UpdateAvatar(int avatarId, int avatarFrameId);
    // `position` counts from 0.
    void GetRankSlot(int position, const std::string& countryCode, const std::string& username, int64_t score,
                     int avatarId, int avatarFrameId);
    // The player's own row; while ZEB_AllowCheckRank is set, position + 1 goes to the rank frames.
    void GetMyRank(int position, const std::string& countryCode, const std::string& playerName, int64_t score,
                   int avatarId, int avatarFrameId);
    // The flag of the first region whose code occurs in `countryCode`; "" for none.
    std::string GetRegionSprite(const std::string& countryCode) const;
    std::string GetAvatarSprite(int avatarId) const;
    std::string GetAvatarFrameSprite(int avatarFrameId) const;  // a row's frame: tmpFrame for -1
    // Destroys every row and the player's own.
    void ClearRows();

    void start() override;

private:
    RankSlot* makeRow(GameObject* holder, const std::string& name, int position,
                      const std::string& countryCode, const std::string& username, int64_t score,
                      int avatarId, int avatarFrameId);
    void refreshHint();
    Ref<GameObject> hint_;  // "no rows yet", while there are none
    friend ui::TitledPanel buildRankPanel(World&, GameObject*, const std::string&, const std::string&);
};

// Builds the hidden rank panel under `canvasRoot`, titled `title`, its close button named
// `closeName`, and the board's own object (with a Help for the names) beside it.
ui::TitledPanel buildRankPanel(World& world, GameObject* canvasRoot, const std::string& title,
                               const std::string& closeName);

}  // namespace ts::game
