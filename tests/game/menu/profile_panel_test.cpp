// The profile panel and the rank board: choosing, previewing, collecting and buying avatars and
// frames, the board's rows, the name a first start gives, and the avatar and frame lists' file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/avatar_missions.h"
#include "game/menu/menu_ui_controller.h"
#include "game/menu/rank_panel.h"
#include "game/menu/update_user_info.h"
#include "tests/game/gameplay_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

using AM = AvatarMissionType;
using AFM = AvatarFrameMissionType;

// The menu with its profile and rank board; `prefs` are stored before it starts.
struct ProfileMenu {
    // The raw pointers below refer to objects that live in this world, so they must not outlive
    // it.
    World world;
    MenuUIController* menu = nullptr;
    UpdateUserInfo* profile = nullptr;
    RankPanel* board = nullptr;
    PlayerPersistentData* player = nullptr;

    // The language and the stored numbers have to be in place before the menu opens, because the
    // menu reads them as it starts. English is fixed since the tests compare captions such as
    // "Collected" and "Buy" word for word.
    explicit ProfileMenu(const std::vector<std::pair<const char*, int>>& ints = {}) {
        world.system<AppInfo>().language = "en";
        for (const auto& [key, value] : ints)
            prefs().setInt(key, value);
        menu = test::openMenu(world);
        profile = menu->userInfo.get();
        board = menu->rankPanel.get();
        player = PlayerPersistentData::instance();
    }
    Prefs& prefs() { return world.system<Storage>().prefs(); }
    // Raises the click event directly instead of sending pointer input, so a test can also tap a
    // button that is switched off. A failed ASSERT here leaves only this helper, not the calling
    // test.
    void tap(const char* name) {
        GameObject* go = world.find(name);
        ASSERT_NE(go, nullptr) << name;
        go->getComponent<Button>()->onClick.raise();
        // Gives the menu one frame to carry out what the click started before the test looks at
        // it.
        world.runFrames(1);
    }
    void open() {
        ASSERT_NE(profile, nullptr);
        ASSERT_NE(board, nullptr);
        // The tests use list positions as avatar ids, up to 12, so the list must be complete
        // before they index it.
        ASSERT_EQ(profile->avatarList.size(), 22u);
        tap("ShowAvatarPanel");
    }
    // The id is the position in the list. With at(), an id out of range throws instead of reading
    // past the end.
    AvatarMission& am(int id) { return profile->missions->amList.at(static_cast<size_t>(id)); }
    AvatarFrameMission& afm(int id) { return profile->missions->afmList.at(static_cast<size_t>(id)); }
    UserInfoItem& avatar(int id) { return *profile->avatarList.at(static_cast<size_t>(id)); }
    UserInfoItem& frame(int id) { return *profile->frameList.at(static_cast<size_t>(id)); }
    // Reads the lock's own flag, so the answer does not depend on whether the panel around it is
    // showing.
    bool locked(UserInfoItem& e) { return e.lockGo->activeSelf(); }
    std::string preview() { return profile->userAvatar->pictureName(); }
    // An empty string stands for a hidden frame, which keeps "no frame" distinct from a frame that
    // shows some picture.
    std::string previewFrame() {
        UISprite* f = profile->userAvatarFrame.get();
        return f->gameObject().activeSelf() ? f->pictureName() : "";
    }
    std::string caption() {
        return profile->collectButton->gameObject().getComponentInChildren<Label>(true)->text();
    }
    bool buttonOn() { return profile->collectButton->isEnabled(); }
    std::string face() { return profile->collectButton->getComponent<UISprite>()->pictureName(); }
    std::string boardAvatar() { return board->avatar->pictureName(); }
    bool boardFrameShown() { return board->avatarFrame->gameObject().activeSelf(); }
};

TEST(Profile, AFreeAvatarIsChosenAndSavedALockedOneIsOnlyPreviewed) {
    ProfileMenu m;
    m.open();
    // Ids 1 and 3 come from the shipped list, so their types are checked first: the rest of the
    // test rests on one being free and the other being earned.
    ASSERT_EQ(m.avatar(1).amType, AM::Free);
    ASSERT_EQ(m.avatar(3).amType, AM::Play);
    EXPECT_FALSE(m.locked(m.avatar(1)));
    // Selecting changes only the preview and the button; the stored id changes when the panel is
    // saved.
    m.avatar(1).OnSelectButton();
    EXPECT_EQ(m.preview(), "avatar1");
    EXPECT_EQ(m.caption(), "Collected");
    EXPECT_FALSE(m.buttonOn());
    m.tap("OnSaveButton");
    EXPECT_EQ(m.player->AvatarId(), 1);
    // Saving also closes the panel, which is why the second half opens it again.
    EXPECT_FALSE(m.menu->avatarInfoPanel->activeSelf());
    EXPECT_EQ(m.boardAvatar(), "avatar1");

    // A locked avatar shows in the preview with its progress, but saving keeps the stored one.
    m.open();
    EXPECT_TRUE(m.locked(m.avatar(3)));
    m.avatar(3).OnSelectButton();
    EXPECT_EQ(m.preview(), "avatar3");
    // A new player has no progress, so the caption reads 0 out of the target. The target is taken
    // from the entry itself, so the list can change it without breaking the test.
    EXPECT_EQ(m.caption(), "0/" + std::to_string(m.avatar(3).require));
    EXPECT_EQ(m.face(), "avatarprogress");
    EXPECT_FALSE(m.buttonOn());
    m.tap("OnSaveButton");
    // The stored id is 1 from the first half and not the initial 0, so this shows that saving
    // neither writes 3 nor falls back to the default.
    EXPECT_EQ(m.player->AvatarId(), 1);
    EXPECT_EQ(m.boardAvatar(), "avatar1");
}

// A rank frame is for one place exactly; the other frames count up to their target.
TEST(Profile, ARankFrameCompletesOnlyAtItsExactPlace) {
    struct Case {
        AFM type;
        // The state is 0 while incomplete, 1 when complete but not collected, and 2 once
        // collected.
        int id, require, progress, state;
    };
    // With a required place of 1, a recorded place of 2 gives state 0, although 2 is the larger
    // number, and 0 (no place yet) gives 0 too. A score target of 1000 is met by 1500 and missed
    // by 999.
    for (const Case c : {Case{AFM::TopHighestScore, 5, 1, 2, 0}, Case{AFM::TopHighestScore, 5, 1, 1, 1},
                         Case{AFM::TopHighestScore, 5, 1, 0, 0}, Case{AFM::ReachScore, 2, 1000, 1500, 1},
                         Case{AFM::ReachScore, 2, 1000, 999, 0}}) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.progress));
        // Each case starts a new menu, so no progress or state carries over from the case before.
        ProfileMenu m;
        ASSERT_EQ(m.afm(c.id).afmType, c.type);
        // Target and progress are set before the panel opens, and the state is read after, once
        // the panel has had the chance to judge them.
        m.afm(c.id).require = c.require;
        m.player->ZEB_SetAFMissionProgressCount(c.type, c.progress, c.id);
        m.open();
        EXPECT_EQ(m.player->ZEB_GetAFMissionDone(c.type, c.id), c.state);
    }
}

TEST(Profile, AFrameStaysLockedUntilItsUnlockIsCollected) {
    ProfileMenu m;
    ASSERT_EQ(m.afm(0).afmType, AFM::Dismount);
    const int require = m.afm(0).require;
    // One short of the target, whatever the shipped list asks for, so that a single further count
    // completes it.
    m.player->ZEB_SetAFMissionProgressCount(AFM::Dismount, require - 1, 0);
    m.open();
    m.tap("OnFrameButton");
    m.frame(0).OnSelectButton();
    EXPECT_EQ(m.caption(), std::to_string(require - 1) + "/" + std::to_string(require));
    EXPECT_FALSE(m.buttonOn());
    // The button is off, but the tap raises its event all the same, so this checks that the
    // handler itself refuses an incomplete frame.
    m.tap("collectButton");  // nothing to collect yet
    EXPECT_EQ(m.player->ZEB_GetAFMissionDone(AFM::Dismount, 0), 0);

    // For this type the count is added to what is there: require - 1 from before plus 1 reaches
    // the target.
    m.player->ZEB_SetAFMissionProgressCount(AFM::Dismount, 1, 0);
    // Brings the entries up to date while the panel stays open; the frame is then selected again
    // to refresh the caption and the button.
    m.profile->UpdateItem();
    m.frame(0).OnSelectButton();
    EXPECT_EQ(m.player->ZEB_GetAFMissionDone(AFM::Dismount, 0), 1);
    EXPECT_TRUE(m.locked(m.frame(0))) << "complete, but not collected";
    EXPECT_EQ(m.caption(), "Collect");
    EXPECT_EQ(m.face(), "avatarclaim");
    EXPECT_TRUE(m.buttonOn());
    EXPECT_EQ(m.previewFrame(), "frame0");
    m.tap("OnSaveButton");
    // The preview shows frame0, yet the stored id stays -1, which means no frame.
    EXPECT_EQ(m.player->AvatarFrameId(), -1) << "a frame not yet collected is never saved";

    m.open();
    m.tap("OnFrameButton");
    m.frame(0).OnSelectButton();
    // Collecting moves the state from 1 to 2, and that step, not completion, removes the lock.
    m.tap("collectButton");
    EXPECT_EQ(m.player->ZEB_GetAFMissionDone(AFM::Dismount, 0), 2);
    EXPECT_FALSE(m.locked(m.frame(0)));
    EXPECT_EQ(m.caption(), "Collected");
    // The frame is not selected again: the selection made before collecting is still the one that
    // gets saved.
    m.tap("OnSaveButton");
    EXPECT_EQ(m.player->AvatarFrameId(), 0);
    EXPECT_TRUE(m.boardFrameShown());
    EXPECT_EQ(m.board->avatarFrame->pictureName(), "frame0");
}

TEST(Profile, ACoinAvatarIsBoughtWithExactlyItsPriceAndNotWithOneCoinLess) {
    // The two sides of the price limit: 500 coins pay for a price of 500, 499 do not.
    for (const int coins : {500, 499}) {
        SCOPED_TRACE(coins);
        ProfileMenu m;
        ASSERT_EQ(m.am(12).amType, AM::Coin);
        // The price is overwritten before the panel opens, so the test does not depend on the
        // shipped one.
        m.am(12).require = 500;
        m.player->setCoin(coins);
        m.open();
        m.avatar(12).OnSelectButton();
        // The button reads "Buy" and is on in both cases, so a lack of coins does not show until
        // the purchase is tried.
        EXPECT_EQ(m.caption(), "Buy");
        EXPECT_TRUE(m.buttonOn());
        // For a coin avatar this button only brings up the confirmation; the coins are spent by
        // OnBuyButton.
        m.tap("collectButton");
        EXPECT_TRUE(m.world.find("alertPanel")->activeSelf());
        m.tap("OnBuyButton");
        const bool bought = coins == 500;
        EXPECT_EQ(m.player->Coin(), bought ? 0 : coins);
        // A purchase goes straight from 0 to 2 with no separate collecting. A refused one leaves
        // coins, state and lock as they were.
        EXPECT_EQ(m.player->ZEB_GetAMissionDone(AM::Coin, 12), bought ? 2 : 0);
        EXPECT_EQ(m.locked(m.avatar(12)), !bought);
        m.tap("OnSaveButton");
        // When the purchase was refused the avatar is still just previewed, so saving keeps the
        // initial id 0.
        EXPECT_EQ(m.player->AvatarId(), bought ? 12 : 0);
    }
}

TEST(RankBoard, RowsShowPlaceMedalFlagAndFrame) {
    ProfileMenu m;
    m.tap("ShowRank");
    struct Case {
        // Positions count from zero while the row shows them from one: position 0 reads "1".
        int position;
        const char *country, *background, *number, *medal, *flag;
        int frame;
        const char* framePicture;
    };
    // The country code must match exactly, so lower-case "us" gets the same blank flag as an empty
    // code. Frames -1 and 99 both show the plain one, while 0 is a real frame id. From position 3
    // on, a row has the normal background and no medal.
    const Case cases[] = {
        {0, "DE", "slotrank0", "1", "rank0", "flag/DE", -1, "frame/plain"},
        {1, "us", "slotrank1", "2", "rank1", "flag/none", 3, "frame3"},
        {2, "GB", "slotrank2", "3", "rank2", "flag/GB", 99, "frame/plain"},
        {3, "", "slotranknormal", "4", "", "flag/none", 0, "frame0"},
    };
    {
        ts::test::LogCapture log(LogLevel::Warning);  // frame 99 has no picture, and says so
        for (const Case& c : cases)
            m.board->GetRankSlot(c.position, c.country, "Player", 1234, 2, c.frame);
        // Exactly one line: having no frame (-1) and having no known flag are ordinary cases and
        // log nothing.
        EXPECT_EQ(log.lines.size(), 1u);
    }
    // Rows are kept in the order they were added, so row i belongs to case i.
    ASSERT_EQ(m.board->rankList.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.position);
        RankSlot& row = *m.board->rankList[i];
        EXPECT_EQ(row.slotRank->pictureName(), c.background);
        EXPECT_EQ(row.position->text(), c.number);
        const bool top = c.position < 3;
        EXPECT_EQ(row.position->color(), top ? RankSlot::kTopColor : RankSlot::kColor);
        EXPECT_EQ(row.medalRank->gameObject().activeSelf(), top);
        // Below the top three the medal is hidden, so its picture is not compared.
        if (top) {
            EXPECT_EQ(row.medalRank->pictureName(), c.medal);
        }
        EXPECT_EQ(row.country->pictureName(), c.flag);
        EXPECT_EQ(row.avatarFrame->pictureName(), c.framePicture);
        EXPECT_EQ(row.avatar->pictureName(), "avatar2");
        EXPECT_EQ(row.score->text(), "1234");
    }
    // Hiding the board destroys its rows.
    m.tap("HideRank");
    // One more frame, so that the destroyed rows have left the world before one is looked up by
    // name.
    m.world.runFrames(1);
    EXPECT_TRUE(m.board->rankList.empty());
    EXPECT_EQ(m.world.find("rankSlot0"), nullptr);
}

TEST(RankBoard, TheOwnRowRecordsThePlaceIntoTheRankFramesOnlyWhenAllowed) {
    for (const bool allowed : {false, true}) {
        ProfileMenu m({{"ZEB_AllowCheckRank", allowed ? 1 : 0}});
        // Position 1 counts from zero, so the row reads "2" and, when allowed, 2 is also what gets
        // recorded. The row itself is built either way.
        m.board->GetMyRank(1, "IT", "Me", 50, 0, -1);
        ASSERT_NE(m.board->myRankSlot.get(), nullptr);
        EXPECT_EQ(m.board->myRankSlot->position->text(), "2");
        // The same place goes into all three rank frames; each then completes only if its own
        // target equals it.
        for (int id : {5, 6, 7})
            EXPECT_EQ(m.player->ZEB_GetAFMissionProgressCount(AFM::TopHighestScore, id), allowed ? 2 : 0);
    }
}

TEST(RankBoard, NoFrameShowsNoneAndAStoredIdWithNoPictureShowsTheDefault) {
    struct Case {
        int avatar, frame;
        const char* shows;
        bool frameShown;
    };
    // Ids beyond the lists and negative ids fall back alike: avatar0 and no frame. The last case
    // has pictures for both.
    for (const Case c : {Case{5, -1, "avatar5", false}, Case{99, 42, "avatar0", false},
                         Case{-3, -7, "avatar0", false}, Case{4, 2, "avatar4", true}}) {
        SCOPED_TRACE(std::to_string(c.avatar) + "/" + std::to_string(c.frame));
        // Set up before the menu, so that it also catches what the start logs.
        ts::test::LogCapture log(LogLevel::Warning);
        ProfileMenu m({{"AvatarId", c.avatar}, {"AvatarFrameId", c.frame}});
        EXPECT_EQ(m.boardAvatar(), c.shows);
        EXPECT_EQ(m.boardFrameShown(), c.frameShown);
        m.open();
        EXPECT_EQ(m.preview(), c.shows);
        EXPECT_EQ(m.previewFrame().empty(), !c.frameShown);
        // Saving without a choice keeps what was stored, picture or not.
        m.tap("OnSaveButton");
        // The fallback is for display only. An avatar stored as 99 shows avatar0, but saving
        // leaves 99 in place.
        EXPECT_EQ(m.player->AvatarId(), c.avatar);
        EXPECT_EQ(m.player->AvatarFrameId(), c.frame);
    }
}

TEST(RankBoard, AFirstStartStoresAGeneratedNameAndALaterStartKeepsIt) {
    ProfileMenu m;
    const std::string given = m.player->UserDisplayName();
    EXPECT_FALSE(given.empty());
    EXPECT_EQ(m.board->playerName->text(), given);
    EXPECT_EQ(m.world.find("userName")->getComponent<Label>()->text(), given);
    // The world and its storage stay, so the new menu finds the name already stored. The board and
    // profile pointers came from the earlier menu and are not used after this.
    m.world.loadScene("menu", true);
    m.world.runFrames(2);
    EXPECT_EQ(m.player->UserDisplayName(), given);
}

TEST(RankBoard, TheNameEditorRenamesTheBoardAndTheProfile) {
    ProfileMenu m;
    m.tap("ShowEditNamePanel");
    m.menu->nameInput->setValue("Tumble Tom");
    m.tap("OnEditNameButton");
    // Both labels follow the rename at once, although the profile panel was never opened.
    EXPECT_EQ(m.board->playerName->text(), "Tumble Tom");
    EXPECT_EQ(m.profile->username->text(), "Tumble Tom");
}

TEST(AvatarLists, TheShippedListsLoadAndEveryLockedEntryHasACounter) {
    ts::test::LogCapture log(LogLevel::Warning);
    const AvatarLists& lists = avatarListTable();
    EXPECT_TRUE(log.lines.empty()) << (log.lines.empty() ? "" : log.lines.front());
    ASSERT_EQ(lists.amList.size(), 22u);
    ASSERT_EQ(lists.afmList.size(), 9u);
    EXPECT_EQ(lists.amList[12].amType, AM::Coin);
    EXPECT_EQ(lists.amList[21].amType, AM::DailyReward);
    EXPECT_EQ(lists.afmList[8].afmType, AFM::DailyReward);
    // The player's own place is recorded into these three ids, so they must be rank frames.
    for (int id : {5, 6, 7})
        EXPECT_EQ(lists.afmList[static_cast<size_t>(id)].afmType, AFM::TopHighestScore);
}

TEST(AvatarLists, AFaultyFileNamesTheFieldAndLeavesOneFreeAvatar) {
    // A valid frame list, so that the only fault in the cases using it lies in the avatars.
    const std::string frames = R"("frames": [{"type": "Dismount", "require": 5}])";
    struct Case {
        std::string text, says;
    };
    // The rules shown: avatar 0 is free, a coin avatar costs more than 0, a counted type needs a
    // counter for that very id, unknown fields and types are refused, and frame 5 is a rank frame.
    // Text that does not parse is reported by file name alone.
    const Case cases[] = {
        {R"({"avatars": [{"type": "Free", "require": 0}, {"type": "Play", "require": 5}], )" + frames + "}",
         "avatars[1].type: \"Play\" has no counter for this id"},
        {R"({"avatars": [{"type": "Coin", "require": 10}], )" + frames + "}",
         "avatars[0].type: is not \"Free\""},
        {R"({"avatars": [{"type": "Free", "require": 0}, {"type": "Coin", "require": 0}], )" + frames + "}",
         "avatars[1].require: is no price"},
        {R"({"avatars": [{"type": "Free", "require": 0, "price": 3}], )" + frames + "}",
         "avatars[0].price: is not a field of it"},
        {R"({"avatars": [{"type": "Fre", "require": 0}], )" + frames + "}",
         "avatars[0].type: is not a mission type"},
        {R"({"avatars": [{"type": "Free", "require": 0}], "frames": [{"type": "None", "require": 0},
            {"type": "None", "require": 0}, {"type": "None", "require": 0}, {"type": "None", "require": 0},
            {"type": "None", "require": 0}, {"type": "None", "require": 0}]})",
         "frames[5].type: is not \"TopHighestScore\""},
        {"{", "avatars.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        ts::test::LogCapture log(LogLevel::Warning);
        const AvatarLists lists = parseAvatarLists(c.text, "avatars.json");
        // One fault gives one warning and discards the whole file: valid entries beside the fault
        // are dropped too, leaving a single free avatar and no frames.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.says), std::string::npos) << log.lines[0];
        ASSERT_EQ(lists.amList.size(), 1u);
        EXPECT_EQ(lists.amList[0].amType, AM::Free);
        EXPECT_TRUE(lists.afmList.empty());
    }
}

TEST(AvatarLists, MissionTextsCarryTheirTarget) {
    ProfileMenu m;  // the English pack
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((AvatarMission{AM::Play, 25}).ToString(), "Finish 25 runs");
    EXPECT_EQ((AvatarMission{AM::Free, 0}).ToString(), "Free");
    EXPECT_EQ((AvatarFrameMission{AFM::OwnedMap, 5}).ToString(), "Own 5 levels");
    EXPECT_EQ((AvatarFrameMission{AFM::None, 0}).ToString(), "Free");
}

}  // namespace
}  // namespace ts::game
