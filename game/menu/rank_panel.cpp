/*
 * Fills the rank panel: the player's picture and name, the scrolling board rows and the player's
 * own row below them. buildRankPanel creates the widgets and hands them to a RankPanel; start then
 * fills in the identity, and GetRankSlot and GetMyRank add rows as results are passed in. Both
 * kinds of row are made by makeRow. Rows last only while the panel shows, because a component on
 * the veil calls ClearRows when it is disabled, so they have to be supplied again at the next
 * opening.
 */
#include "game/menu/rank_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/help.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/avatar_sprite_controller.h"
#include "game/menu/menu_name_editor.h"
#include "game/menu/profile_art.h"
#include "game/run/game_flow_data.h"
#include "game/ui/kit_art.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr Vec2 kPanel{1560, 800};  // its close button keeps below the coin counter
constexpr float kFace = 170;
// The frame ids whose highest score missions GetMyRank updates.
constexpr int kRankFrames[] = {5, 6, 7};

// Sits on the panel's veil: hiding the panel clears the board's rows.
class RankPanelVeil : public Component {
public:
    // The board sits on an object of its own beside the veil, so it needs this link to learn that
    // the panel was hidden. It may be destroyed before the veil, hence the check.
    Ref<RankPanel> board;
    void onDisable() override {
        if (RankPanel* b = board.get())
            b->ClearRows();
    }
};

// Places the rows of a holder that has a Grid; an absent holder or one without a Grid is left
// alone.
void layout(const Ref<GameObject>& holder) {
    if (GameObject* h = holder.get()) {
        if (Grid* grid = h->getComponent<Grid>())
            grid->reposition();
    }
}

}  // namespace

void RankPanel::UpdatePlayerName(const std::string& username) {
    if (Label* l = playerName.get())
        l->setText(displayNameText(username));
}

void RankPanel::UpdatePlayerMainBoard(const std::string& username) {
    UpdatePlayerName(username);
}

void RankPanel::GetLeaderBoardMain() {
    if (const PlayerPersistentData* player = PlayerPersistentData::instance())
        UpdatePlayerName(player->UserDisplayName());
}

// Without the sprite controller both picture names are empty. The frame here comes from
// GetAvatarFrame, while board rows take theirs from GetRowFrame.
void RankPanel::UpdateAvatar(int avatarId, int avatarFrameId) {
    showPicture(avatar, GetAvatarSprite(avatarId));
    const AvatarSpriteController* pictures = sprites.get();
    showPicture(avatarFrame, pictures ? pictures->GetAvatarFrame(avatarFrameId) : std::string());
}

// Looks for each region's code, in capitals, anywhere inside the country code and returns the
// first hit, or an empty string. "en-US", for example, contains "US" and gives "flag/US". The
// country code itself is compared as it stands, so its letters must be capitals to match.
std::string RankPanel::GetRegionSprite(const std::string& countryCode) const {
    for (const Region& r : regions) {
        std::string upper = r.code;
        // toupper is defined only for unsigned char values and EOF, so a plain char that may be
        // negative is cast first.
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // An empty code is passed over, because find reports an empty string as present in any
        // text.
        if (!upper.empty() && countryCode.find(upper) != std::string::npos)
            return r.picture;
    }
    return {};
}

std::string RankPanel::GetAvatarSprite(int avatarId) const {
    const AvatarSpriteController* pictures = sprites.get();
    return pictures ? pictures->GetAvatar(avatarId) : std::string();
}

std::string RankPanel::GetAvatarFrameSprite(int avatarFrameId) const {
    const AvatarSpriteController* pictures = sprites.get();
    return pictures ? pictures->GetRowFrame(avatarFrameId) : std::string();
}

// Makes one row below the holder and fills it in; the caller keeps the reference and does any
// layout. rowWidth must be set by then.
RankSlot* RankPanel::makeRow(GameObject* holder, const std::string& name, int position,
                             const std::string& countryCode, const std::string& username, int64_t score,
                             int avatarId, int avatarFrameId) {
    RankSlot* row = buildRankSlot(world(), holder, name, rowWidth);
    // A country without a flag of ours gets the neutral one, so the rows stay aligned.
    const std::string flag = GetRegionSprite(countryCode);
    row->SetRankSlot(position, flag.empty() ? kNeutralFlag : flag, username, score, GetAvatarSprite(avatarId),
                     GetAvatarFrameSprite(avatarFrameId));
    return row;
}

void RankPanel::GetRankSlot(int position, const std::string& countryCode, const std::string& username,
                            int64_t score, int avatarId, int avatarFrameId) {
    GameObject* holder = parent.get();
    if (!holder)
        return;
    // The name takes the number of rows so far, so the first is "rankSlot0"; the row is added to
    // the list only afterwards.
    RankSlot* row = makeRow(holder, "rankSlot" + std::to_string(rankList.size()), position, countryCode,
                            username, score, avatarId, avatarFrameId);
    rankList.emplace_back(row);
    // The hint depends on the list, so it is refreshed once the new row is in it.
    refreshHint();
    layout(parent);
}

// Shows the player's own row, replacing an earlier one so that there is at most one.
void RankPanel::GetMyRank(int position, const std::string& countryCode, const std::string& name,
                          int64_t score, int avatarId, int avatarFrameId) {
    GameObject* holder = myRank.get();
    if (!holder)
        return;
    if (RankSlot* old = myRankSlot.get())
        world().destroy(&old->gameObject());
    myRankSlot = makeRow(holder, "myRankSlot", position, countryCode, name, score, avatarId, avatarFrameId);
    PlayerPersistentData* player = PlayerPersistentData::instance();
    // The frame missions get their progress only when the player data allows the check. The
    // position counts from 0 here and the mission from 1, so position 0 is reported as 1.
    if (player && player->ZEB_AllowCheckRank()) {
        for (int frame : kRankFrames)
            player->ZEB_SetAFMissionProgressCount(AvatarFrameMissionType::TopHighestScore, position + 1,
                                                  frame);
    }
}

// Destroys the board's rows and the player's own, then drops the references and brings the hint
// back. A row that has already gone is skipped, so calling this on an empty board does no harm.
void RankPanel::ClearRows() {
    for (const Ref<RankSlot>& row : rankList) {
        if (RankSlot* r = row.get())
            world().destroy(&r->gameObject());
    }
    rankList.clear();
    if (RankSlot* own = myRankSlot.get())
        world().destroy(&own->gameObject());
    myRankSlot = {};
    refreshHint();
}

// The hint follows the board's rows alone; the player's own row does not hide it.
void RankPanel::refreshHint() {
    if (GameObject* h = hint_.get())
        h->setActive(rankList.empty());
}

// Gives a player without a name a generated one, then shows the name and avatar. The name is
// stored before GetLeaderBoardMain runs, because that reads it back from the player data.
void RankPanel::start() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!player)
        return;
    if (player->UserDisplayName().empty()) {
        // A name of one or two common words; the world's generator, so a seed names the same player.
        const int type = world().random().range(1, 4);
        // The Help instance is preferred; without one the static form draws from the world's
        // generator.
        Help* help = Help::instance();
        const std::string name = help ? help->GiveAName(type) : Help::GiveAName(type, world().random());
        player->setUserDisplayName(name);
        // Called just for a newly generated name, not for one the player already had.
        if (onNameGiven)
            onNameGiven(name);
    }
    GetLeaderBoardMain();
    UpdateAvatar(player->AvatarId(), player->AvatarFrameId());
}

ui::TitledPanel buildRankPanel(World& world, GameObject* canvasRoot, const std::string& title,
                               const std::string& closeName) {
    ui::registerKitArt();
    AvatarSpriteController* pictures = avatarData(world);
    // Adds a Help object only if neither the instance nor a search of the world finds one.
    if (!Help::instance() && !world.findObjectOfType<Help>(true))
        world.createObject("Help")->addComponent<Help>();
    const ui::TitledPanel p = ui::titledPanel(world, canvasRoot, "panelRank", title, kPanel, closeName);
    // Placed under the canvas root and not under the veil, so hiding the panel does not disable
    // the board itself.
    RankPanel* board = world.createObject("rankBoard", canvasRoot)->addComponent<RankPanel>();
    board->panelRank = p.veil;
    board->sprites = pictures;
    // Copies the flag codes in their order, which is the order GetRegionSprite tries them in.
    for (const std::string& code : flagCodes())
        board->regions.push_back({code, "flag/" + code});
    p.veil->addComponent<RankPanelVeil>()->board = board;

    const Vec2 room = p.content->size();
    // Leaves a gap at both sides; makeRow and the grid's cells share this width and have to agree.
    board->rowWidth = room.x - 2 * theme::kGap;
    GameObject* content = &p.content->gameObject();
    p.content->setGap(theme::kGap);

    // Who the player is: the avatar in its frame and the name.
    RowBox* me = ui::widget<RowBox>(world, content, "rankIdentity", {0, 0}, {room.x, kFace + 10});
    me->setGap(theme::kGap);
    me->setJustify(BoxLayout::Align::Center);
    Button* face = ui::faceButton(world, &me->gameObject(), "rankAvatar", {0, 0}, {kFace, kFace},
                                  theme::kRoundPicture, ui::kStage);
    board->avatarButton = face;
    // Avatar 0 is a placeholder until start puts in the player's own. The picture is 140 wide and
    // the frame 164, so the frame surrounds it within the 170 button.
    board->avatar =
        ui::icon(world, &face->gameObject(), "rankAvatarPicture", avatarPicture(0), {0, 0}, kFace - 30);
    board->avatarFrame = ui::icon(world, &face->gameObject(), "rankAvatarFrame", {}, {0, 0}, kFace - 6);
    Label* name = ui::widget<Label>(world, &me->gameObject(), "playerName", {0, 0}, {kNameLine + 120, 80}, "",
                                    kNameText + 8);
    name->setColor(ui::kInk);
    name->setBold(true);
    // One line that shrinks to fit, down to the minimum size, so a long name does not push the
    // layout.
    name->setMaxLines(1);
    name->setFitToBox(true);
    name->setMinFontSize(theme::kMinText);
    board->playerName = name;

    // The board's rows, then the player's own.
    const float ownHeight = 120;
    // The rows get the height left after the identity line (170 + 10), the player's row (120) and
    // the two gaps between the three parts. A change to one of these parts must show up here, or
    // the column no longer fits the panel.
    const float gridHeight = room.y - (kFace + 10) - ownHeight - 2 * theme::kGap;
    ScrollView* view = ui::widget<ScrollView>(world, content, "rankScrollview", {0, 0}, {room.x, gridHeight});
    view->setMovement(ScrollView::Movement::Vertical);
    Grid* grid =
        ui::cardGrid(world, &view->gameObject(), "rankGrid", {0, -gridHeight / 2 + RankSlot::kHeight / 2}, 1,
                     {board->rowWidth, RankSlot::kHeight}, theme::kRowGap);
    board->parent = &grid->gameObject();
    // Shares the scroll view with the grid and fills it, so the text sits in the middle of the
    // empty board.
    Label* hint = ui::widget<Label>(world, &view->gameObject(), "rankEmpty", {0, 0}, {room.x, gridHeight},
                                    selectedText("rank_empty"), theme::kBodyText);
    hint->setColor(ui::kInkMuted);
    hint->setFitToBox(true);
    hint->setMaxLines(2);
    board->hint_ = &hint->gameObject();
    // Holds the player's row outside the scroll view, so it stays in sight while the board
    // scrolls.
    ColumnBox* own = ui::widget<ColumnBox>(world, content, "myRank", {0, 0}, {room.x, ownHeight});
    own->setJustify(BoxLayout::Align::Center);
    board->myRank = &own->gameObject();
    return p;
}

}  // namespace ts::game
