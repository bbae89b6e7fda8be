/*
 * Checks, edits and stores the player's display name, and builds the name tag and the panel for
 * it. ShowEditNamePanel fills the panel; OnEditNameButton checks the field, then takes the free
 * change or offers an advert. Both ways end in NonFirstTimeChangeNameReward, which checks the
 * field again, stores the name and passes it on to the rank panel, the profile and the subscribers
 * of OnNameChange. The callbacks hold Refs, so one that fires after the menu or a label has gone
 * does nothing.
 */
#include "game/menu/menu_name_editor.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "engine/store/storage.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/menu_ui_controller.h"
#include "game/menu/rank_panel.h"
#include "game/menu/update_user_info.h"
#include "game/run/game_flow_data.h"
#include "game/services/applovin_bridge.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

const std::string kPersonPicture = "menu/person";
const std::string kPencilPicture = "menu/pencil";
const std::string kWatchPicture = "menu/watch";

constexpr Vec2 kPanel{1040, 640};
constexpr Vec2 kTag{kNameLine + 120, 80};  // the name's line, the figure and the pencil
constexpr float kTagIcon = 96;
constexpr Vec2 kField{800, 110};
constexpr Vec2 kConfirm{420, 116};
constexpr float kWatchSide = 58;

// Spaces of every script and the characters that draw nothing at all: a name of only these is blank.
bool blank(char32_t c) {
    // The range from 0x2000 to 0x200d takes in the zero-width space and joiners as well as the
    // spaces with a width. These characters may still stand inside a name; they just do not count
    // as something to see.
    return c == 0x20 || c == 0xa0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200d) || c == 0x202f ||
           c == 0x205f || c == 0x2060 || c == 0x3000 || c == 0xfeff || c == 0x180e || c == 0x115f ||
           c == 0x1160 || c == 0x3164 || c == 0xffa0;
}

// Characters no name line can show: controls, line and paragraph breaks, the marks that reorder
// the text around them, and U+FFFD (what the field makes of bytes that were not text).
bool unshowable(char32_t c) {
    // Tab and newline fall under 0x20, so they make a name BadText, not Blank. The ranges at
    // 0x202a and 0x2066 are the direction embeddings, overrides and isolates, which could disturb
    // the text drawn beside the name.
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == utf8::kReplacement;
}

// A head and shoulders on a blue disc, 96 × 96.
void drawPerson(VectorCanvas& c) {
    // Later shapes cover earlier ones: the white disc of radius 46 shows only as a rim 6 wide
    // around the blue one of 40.
    c.fillCircle({48, 48}, 46, Color::white());
    c.fillCircle({48, 48}, 40, ui::kBlue);
    c.fillCircle({48, 38}, 14, Color::white());
    // The shoulders: the top of an ellipse, cut flat where it meets the disc's edge.
    std::vector<Vec2> shoulders = VectorCanvas::arc({48, 80}, {24, 20}, 180, 360, 16);
    c.fillPolygon(shoulders, Color::white());
}

// A pencil leaning to the right, 64 × 64.
void drawPencil(VectorCanvas& c) {
    // The pencil is drawn upright about the origin, its tip at (0, 26), and the transform moves
    // and tilts it as a whole. The save and restore keep that transform from reaching later
    // drawing.
    c.save();
    c.translate({32, 32});
    c.rotate(45);
    c.fillRect(-8, -26, 16, 36, ui::kGold);
    c.fillRect(-8, -30, 16, 8, Color::hex(0xf28b82));
    c.fillPolygon(std::vector<Vec2>{{-8, 10}, {8, 10}, {0, 26}}, Color::hex(0xf1dcb6));
    c.fillPolygon(std::vector<Vec2>{{-3, 20}, {3, 20}, {0, 26}}, ui::kInk);
    c.restore();
}

// A small screen with a play mark: the change costs a video, 96 × 80.
void drawWatch(VectorCanvas& c) {
    c.fillRoundedRect(4, 4, 88, 64, 12, Color::white());
    c.fillRoundedRect(12, 12, 72, 48, 6, ui::kFrame);
    c.fillPolygon(std::vector<Vec2>{{40, 22}, {40, 50}, {62, 36}}, Color::white());
    c.fillRect(36, 68, 24, 8, Color::white());
}

void registerNameArt() {
    Pictures::addOnce(kPersonPicture, 96, 96, drawPerson);
    Pictures::addOnce(kPencilPicture, 64, 64, drawPencil);
    Pictures::addOnce(kWatchPicture, 96, 80, drawWatch);
}

void setText(const Ref<Label>& label, const std::string& value) {
    if (Label* l = label.get())
        l->setText(value);
}

// The confirm button's caption keeps clear of the advert marker while it shows, else is centred.
void makeRoomForWatch(const Ref<GameObject>& watch, bool shown) {
    // The button is found as the icon's parent, so the marker has to stay a direct child of the
    // confirm button.
    GameObject* icon = watch.get();
    GameObject* button = icon ? icon->transform().parent() : nullptr;
    Label* caption = button ? button->getComponentInChildren<Label>(true) : nullptr;
    if (!caption)
        return;
    // The caption narrows by the whole room and moves right by half of it, so only its left edge
    // shifts. Its width is 420 - 48 = 372 without the marker, and its right edge stays at 186 in
    // both cases.
    const float room = shown ? kWatchSide + theme::kIconGap : 0;
    caption->setLocalPosition({room / 2, -4});
    caption->setSize({kConfirm.x - 48 - room, kConfirm.y - 20});
}

// Says why the name did not change, and gives the field back for the next try.
void tellAgain(MenuUIController& menu, const std::string& message) {
    setText(menu.nameMessage, message);
    // An advert's answer can come after the panel was closed. The message is still set, but a
    // hidden field is not selected.
    if (TextInput* input = menu.nameInput.get(); input && input->gameObject().activeInHierarchy())
        input->setSelected(true);
}

}  // namespace

// Runs from the worst problem to the mildest, and the first one found is returned. Twenty spaces
// are Blank rather than TooLong, and a long name with a newline in it is BadText.
NameProblem checkDisplayName(std::string_view name) {
    // Well-formed text is exactly the text that sanitising leaves as it is.
    if (utf8::sanitize(name) != name)
        return NameProblem::BadText;
    const std::u32string points = utf8::decode(name);
    bool seen = false;
    for (const char32_t c : points) {
        if (unshowable(c))
            return NameProblem::BadText;
        // Once one visible character is seen this stays true, but the loop goes on, as a later
        // character can still be unshowable.
        seen = seen || !blank(c);
    }
    if (!seen)
        return NameProblem::Blank;
    // Spaces and invisible characters count too: 16 code points pass and 17 do not. An emoji
    // joined from several code points uses up several of them.
    if (points.size() > static_cast<size_t>(kMaxNameLength))
        return NameProblem::TooLong;
    return NameProblem::None;
}

std::string nameProblemText(NameProblem problem) {
    switch (problem) {
        case NameProblem::None:
            return {};
        case NameProblem::BadText:
            return selectedText("name_badtext");
        case NameProblem::Blank:
            return selectedText("name_blank");
        case NameProblem::TooLong:
            // The limit is put into the text from the constant, so the message follows a change of
            // kMaxNameLength.
            return formatText(selectedText("name_toolong"), {std::to_string(kMaxNameLength)});
    }
    return {};
}

std::string displayNameText(const std::string& name) {
    return name.empty() ? selectedText("name_none") : name;
}

// --- the editor's operations --------------------------------------------------------------------

void MenuUIController::ShowEditNamePanel() {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    // Without player data the panel takes the free wording; OnEditNameButton then does nothing, as
    // it needs the player.
    const bool free = !player || player->FirstTimeChangeName();
    show(watchIcon, !free);
    makeRoomForWatch(watchIcon, !free);
    setText(nameCost, selectedText(free ? "name_free" : "name_costsadvert"));
    setText(nameMessage, "");
    if (TextInput* input = nameInput.get()) {
        // The stored name to edit; one the field could not hold whole starts the field empty.
        const std::string stored = player ? player->UserDisplayName() : std::string();
        // An empty stored name checks as Blank, so it too gives an empty field.
        input->setValue(checkDisplayName(stored) == NameProblem::None ? stored : std::string());
    }
    show(updateUsernamePanel, true);
    // Selected only after the panel is shown, so that the field is no longer hidden by it;
    // tellAgain asks for the same.
    if (TextInput* input = nameInput.get())
        input->setSelected(true);
}

void MenuUIController::HideEditNamePanel() {
    show(updateUsernamePanel, false);
}

// The order matters: a bad name and an unchanged one are both turned away before the free change
// is used or an advert is offered.
void MenuUIController::OnEditNameButton() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    const TextInput* input = nameInput.get();
    if (!player || !input)
        return;
    // A name that cannot be stored and shown is refused before anything is spent or offered.
    const std::string& name = input->value();
    if (const NameProblem problem = checkDisplayName(name); problem != NameProblem::None) {
        tellAgain(*this, nameProblemText(problem));
        return;
    }
    // An exact comparison, so a name that differs only in case or by a trailing space counts as
    // new.
    if (name == player->UserDisplayName()) {
        tellAgain(*this, selectedText("name_same"));
        return;
    }
    if (player->FirstTimeChangeName()) {
        // The free change and the name land together.
        Prefs::Batch saves(world().system<Storage>().prefs());
        // Clearing the flag first loses nothing: the name has just passed the check, and the call
        // below reads the same field again.
        player->setFirstTimeChangeName(false);
        NonFirstTimeChangeNameReward();
        return;
    }
    // The advert ends some time after this method has returned, so its callbacks keep a Ref and
    // not `this`.
    const Ref<MenuUIController> self(this);
    const bool offered = ApplovinBridge::get(world()).ShowRewarAdsApplovin(
        [self] {
            if (MenuUIController* m = self.get())
                m->NonFirstTimeChangeNameReward();
        },
        [self] {
            if (MenuUIController* m = self.get())
                tellAgain(*m, selectedText("name_advertstopped"));
        });
    if (!offered)
        tellAgain(*this, selectedText("name_noadvert"));
}

// Stores the name for both kinds of change, whatever its own name says: called directly for the
// free one, and from the advert's reward callback for the others. The field is read afresh, not
// handed over, which is why the check is repeated here.
void MenuUIController::NonFirstTimeChangeNameReward() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    const TextInput* input = nameInput.get();
    if (!player || !input)
        return;
    // A copy, unlike the reference in OnEditNameButton, so that the name holds still while the
    // panel is hidden and the listeners run.
    const std::string name = input->value();
    if (const NameProblem problem = checkDisplayName(name); problem != NameProblem::None) {
        log::warn("menu: the name to store is not a name (problem ", static_cast<int>(problem),
                  "); kept the old one");
        tellAgain(*this, nameProblemText(problem));
        return;
    }
    show(updateUsernamePanel, false);
    player->setUserDisplayName(name);  // as typed: no trimming
    if (RankPanel* board = rankPanel.get())
        board->UpdatePlayerName(name);
    if (UpdateUserInfo* profile = userInfo.get())
        profile->UpdatePlayerName(name);
    // Raised last, so that subscribers find the name already stored. The menu's name tag is one of
    // them.
    OnNameChange.raise(name);
}

// --- building -----------------------------------------------------------------------------------

void buildNameEditor(World& world, GameObject* canvasRoot, GameObject* menuPanel, MenuUIController* menu) {
    // Comes first, as the widgets below ask for these pictures by name.
    registerNameArt();
    const Ref<MenuUIController> self(menu);
    auto bind = [self](Button* b, void (MenuUIController::*op)()) {
        b->onClick.subscribe([self, op] {
            if (MenuUIController* m = self.get())
                (m->*op)();
        });
    };

    // The name tag, in the top-left corner: the player's figure, the name and a pencil.
    Button* tag = ui::faceButton(world, menuPanel, "ShowEditNamePanel", {kTag.x / 2 + 70, 52}, kTag,
                                 theme::kRowPicture, ui::kPill);
    GameObject* t = &tag->gameObject();
    ui::icon(world, t, "userIcon", kPersonPicture, {-kTag.x / 2, 0}, kTagIcon);
    // The name gets what lies between the figure and the pencil. With kTag.x = 460 + 120 = 580
    // that runs from -230 to 230, which is exactly kNameLine; a change to either 60 has to be
    // matched in kTag.
    const float nameLeft = -kTag.x / 2 + 60;
    const float pencilLeft = kTag.x / 2 - 60;
    Label* name = ui::caption(world, t, "userName", {(nameLeft + pencilLeft) / 2, -2},
                              {pencilLeft - nameLeft, kTag.y - 16}, 36);
    name->setBold(false);
    name->setMaxLines(1);
    name->setMinFontSize(theme::kMinText);
    ui::icon(world, t, "userNameEdit", kPencilPicture, {kTag.x / 2 - 34, 0}, 44);
    bind(tag, &MenuUIController::ShowEditNamePanel);
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    // OnNameChange reports only changes, so the first text is set by hand.
    name->setText(displayNameText(player ? player->UserDisplayName() : std::string()));
    const Ref<Label> nameRef(name);
    menu->OnNameChange.subscribe([nameRef](const std::string& stored) {
        if (Label* l = nameRef.get())
            l->setText(displayNameText(stored));
    });

    // The editor.
    const ui::TitledPanel p = ui::titledPanel(world, canvasRoot, "updateUsernamePanel",
                                              selectedText("name_title"), kPanel, "HideEditNamePanel");
    // The veil is what gets shown and hidden, and the whole panel goes with it.
    menu->updateUsernamePanel = p.veil;
    bind(p.close, &MenuUIController::HideEditNamePanel);
    p.content->setJustify(BoxLayout::Align::Center);
    GameObject* content = &p.content->gameObject();
    const float width = p.content->size().x;
    // Makes a text line as wide as the content. Long translations shrink to fit their box, but not
    // below kMinText.
    const auto line = [&](const char* lineName, float size, Color color) {
        Label* l = ui::widget<Label>(world, content, lineName, {0, 0}, {width, 92}, "", size);
        l->setColor(color);
        l->setFitToBox(true);
        l->setMinFontSize(theme::kMinText);
        return l;
    };
    // The content's BoxLayout places its children, so they are created at {0, 0}, and the order of
    // creation is their order in the panel: cost, field, message, button.
    menu->nameCost = line("nameCost", theme::kBodyText, ui::kInkMuted);

    UISprite* field = ui::widget<UISprite>(world, content, "nameField", {0, 0}, kField, theme::kRowPicture,
                                           UISprite::Type::Sliced);
    field->setColor(Color::white());
    // The input is 40 narrower than its frame, which leaves 20 clear on each side of the text.
    TextInput* input =
        ui::widget<TextInput>(world, &field->gameObject(), "nameInput", {0, 0}, kField - Vec2{40, 0});
    // The same constant that checkDisplayName tests against, so the field and the check share one
    // limit.
    input->setMaxLength(kMaxNameLength);
    input->setFontSize(kNameText + 6);
    input->setTextColor(ui::kInk);
    input->setPlaceholder(selectedText("name_placeholder"));
    input->setPlaceholderColor(ui::kInkMuted);
    menu->nameInput = input;

    Label* message = line("nameMessage", 34, ui::kRed);
    message->setBold(true);
    menu->nameMessage = message;
    // A new edit clears the last refusal; Return confirms, as the button does.
    const Ref<Label> messageRef(message);
    input->onChange.subscribe([messageRef](const std::string&) {
        if (Label* l = messageRef.get())
            l->setText("");
    });
    input->onSubmit.subscribe([self](const std::string&) {
        if (MenuUIController* m = self.get())
            m->OnEditNameButton();
    });

    Button* confirm =
        ui::button(world, content, "OnEditNameButton", {0, 0}, kConfirm, selectedText("name_change"),
                   theme::kButtonPicture, ui::kGreen, theme::kButtonText);
    bind(confirm, &MenuUIController::OnEditNameButton);
    // Centred at -210 + 56 = -154, so it covers -183 to -125, in the room that makeRoomForWatch
    // clears. The height of 58 * 80 / 96, about 48, keeps the picture's proportions.
    UISprite* watch =
        ui::widget<UISprite>(world, &confirm->gameObject(), "watchIcon", {-kConfirm.x / 2 + 56, -4},
                             {kWatchSide, kWatchSide * 80 / 96}, kWatchPicture);
    // Hidden until ShowEditNamePanel finds that the change is not free; it sets the marker and the
    // caption's place together each time the panel opens.
    watch->gameObject().setActive(false);
    menu->watchIcon = &watch->gameObject();
}

}  // namespace ts::game
