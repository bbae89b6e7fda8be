/*
 * Fills one card of the saved-map list and answers its buttons. registerLevelCard sets up the
 * template: it builds the widgets, stores references to those the setters update and ties four
 * buttons to the click methods. The grid spawns a copy and calls SetName, SetScore and SetId,
 * which leave behind the id, score and playable flag that the click methods work from. Playing
 * hands the map on through static fields and a scene change, editing through the editor
 * controller; deleting goes back to the grid, and exporting writes a file and reports in a toast.
 */
#include "game/editor/ui_level_game.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/store/png.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "game/editor/example_maps.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/editor/game_editor_controller.h"
#include "game/editor/ui_gird_level.h"
#include "game/editor/ui_main_game.h"
#include "game/menu/shop_coin_ui.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/services/applovin_bridge.h"
#include "game/ui/palette.h"
#include "game/ui/theme.h"
#include "game/ui/toast.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

// At 440 high, against the grid's step of 500, two neighbouring cards stand 60 apart.
constexpr Vec2 kCard{1500, 440};
constexpr float kThumbSide = 380;
constexpr Vec2 kCardButton{300, 120};

}  // namespace

std::string UILevelGame::CardPicture(const DataFolder& data, std::int32_t id, const std::string& name) {
    // The saved thumbnail comes first, registered under a name with the id in it so that each map
    // has its own. A missing file falls through silently, an unreadable one with a warning; both
    // then try the example picture for `name`, and an empty result means no picture.
    const std::string file = GameDataEditorMode::ScreenshotFile(id);
    if (data.exists(file)) {
        if (std::optional<std::vector<uint8_t>> bytes = data.readBytes(file)) {
            if (std::optional<Image> image = decodePng(*bytes)) {
                const std::string picture = "editor/thumbnail" + std::to_string(id);
                Pictures::addImage(picture, std::move(*image));
                return picture;
            }
        }
        log::warn("editor: the thumbnail of map ", id, " does not read; showing the map without it");
    }
    return examplePicture(name).value_or("");
}

std::string UILevelGame::ExportFileName(std::int32_t id) {
    return std::string(GameDataEditorMode::kExportFolder) + "/Map" + std::to_string(id) + ".json";
}

void UILevelGame::SetId(std::int32_t id) {
    SetId(id, GameDataEditorMode::GetLevelEditor(world().system<Storage>().data()));
}

void UILevelGame::SetId(std::int32_t id, const std::vector<LevelEditor>& maps) {
    idUI = id;
    // Stays false, with an empty name, when the id is missing from `maps` or stands there only as
    // a tombstone, so such a card cannot be played.
    canPlay = false;
    std::string name;
    for (const LevelEditor& map : maps) {
        if (map.id == id && !map.isDelete) {
            canPlay = map.canPlay;
            name = map.name;
        }
    }
    // Its own tint at full strength when playable, faded to 150 of 255 when not.
    if (UISprite* face = imageBtn.get())
        face->setAlpha(canPlay ? 1.0f : 150.0f / 255.0f);
    if (UISprite* picture = screenshot.get()) {
        const std::string shown = CardPicture(world().system<Storage>().data(), id, name);
        picture->setPictureName(shown);
        // Without a picture the sprite is hidden, which uncovers the plain stage of the same size
        // behind it.
        picture->gameObject().setActive(!shown.empty());
    }
}

void UILevelGame::SetName(const std::string& name) {
    if (Label* l = nameLevel.get())
        l->setText(selectedText("editor_cardname") + name);
}

void UILevelGame::SetScore(std::int64_t score) {
    // Kept as a number beside the label's text, since OnClickEditLevel passes it to the
    // controller.
    scoreBest = score;
    if (Label* l = scoreLevel.get())
        l->setText(selectedText("editor_cardbest") + std::to_string(score));
}

std::string UILevelGame::mapName() const {
    const Label* l = nameLevel.get();
    const std::string text = l ? l->text() : std::string();
    // Undoes SetName by cutting the prefix off the label, so kNamePrefixLength has to equal the
    // length in bytes of the "editor_cardname" text. With a prefix of 6, a text of 10 gives its
    // last 4. The size check matters because substr throws when the start lies past the end.
    return text.size() > kNamePrefixLength ? text.substr(kNamePrefixLength) : std::string();
}

void UILevelGame::OnClickPlayLevel() {
    editorClick();
    if (!canPlay)
        return;
    // The id and mode are set before the scene change, because the gameplay scene reads them:
    // GameEditorInGame looks at the mode as it wakes.
    GameDataEditorMode::id_level_current = idUI;
    GameData::gameMode = GameMode::EDITOR;
    if (ShopCoinUI* coin = ShopCoinUI::instance())
        coin->SetCoin(true);
    loadSceneFromEditor(world(), "gameplay");
    ApplovinBridge::get(world()).ShowInterAdsApplovin();
}

void UILevelGame::OnClickEditLevel() {
    editorClick();
    GameDataEditorMode::id_level_current = idUI;
    if (UIMainGame* main = UIMainGame::instance())
        main->PanelCreatMapActive();
    if (GameEditorController* controller = GameEditorController::instate())
        controller->LoadLevelCurrent(idUI, mapName(), scoreBest);
}

void UILevelGame::OnClickDeleteLevel() {
    editorClick();
    // DeleteLevel destroys this card's object, so nothing here may use the card after the call.
    if (UIGirdLevel* grid = UIGirdLevel::instance())
        grid->DeleteLevel(idUI);
}

void UILevelGame::OnClickExportLevel() {
    editorClick();
    const DataFolder& data = world().system<Storage>().data();
    const std::string name = ExportFileName(idUI);
    const std::filesystem::path path = data.dataPath() / name;
    std::error_code error;
    // With an error code this reports failure instead of throwing, and a folder that already
    // exists is no error. If it fails, the `!error` test below skips the export and the toast
    // tells of the failure.
    std::filesystem::create_directories(path.parent_path(), error);
    const bool written = !error && GameDataEditorMode::ExportMap(data, idUI, path);
    if (error)
        log::warn("editor: cannot make the folder ", path.parent_path().string(), ": ", error.message());
    UIGirdLevel* grid = UIGirdLevel::instance();
    if (ui::Toast* toast = grid ? grid->toast.get() : nullptr) {
        toast->show(written ? selectedText("editor_exported") + " " + path.filename().string()
                            : selectedText("editor_exportfailed"));
    }
}

void registerLevelCard() {
    Templates::add(UILevelGame::kTemplate, [](GameObject& root) {
        World& world = root.world();
        UILevelGame* card = root.addComponent<UILevelGame>();
        UISprite* face = ui::widget<UISprite>(world, &root, "cardFace", {0, 0}, kCard);
        face->setPictureName(skin::kPanel);
        face->setType(UISprite::Type::Sliced);
        face->setRaycastTarget(true);
        // Positions count from the card's centre, with y growing downwards. Left is −750, so the
        // thumbnail's centre is at −520, the text starts at −290 and its box is 750 + 290 − 40 =
        // 1000 wide, ending 40 short of the right edge. The three buttons below stand at x = −140,
        // 190 and 520.
        const float left = -kCard.x / 2;
        UISprite* frame = ui::widget<UISprite>(world, &root, "thumbFrame", {left + 40 + kThumbSide / 2, 0},
                                               {kThumbSide + 16, kThumbSide + 16});
        frame->setColor(ui::kFrame);
        // What a card without a picture shows.
        ui::widget<UISprite>(world, &root, "thumbStage", {left + 40 + kThumbSide / 2, 0},
                             {kThumbSide, kThumbSide})
            ->setColor(ui::kStage);
        UISprite* shot = ui::widget<UISprite>(world, &root, "screenshot", {left + 40 + kThumbSide / 2, 0},
                                              {kThumbSide, kThumbSide});
        card->screenshot = shot;
        const float textX = left + 80 + kThumbSide;
        const Vec2 textBox{kCard.x / 2 - textX - 40, 70};
        Label* name = ui::label(world, &root, "nameLevel", {textX, -70}, selectedText("editor_cardname"), 56);
        name->setPivot({0, 0.5f});
        name->setSize(textBox);
        name->setAlignment(TextAlign::Left);
        name->setFitToBox(true);
        name->setBold(true);
        card->nameLevel = name;
        Label* score =
            ui::label(world, &root, "scoreLevel", {textX, 20}, selectedText("editor_cardbest") + "0", 46);
        score->setPivot({0, 0.5f});
        score->setSize(textBox);
        score->setAlignment(TextAlign::Left);
        card->scoreLevel = score;
        // The buttons hold a Ref, not a bare pointer, so a click that arrives once the card is
        // gone does nothing.
        const Ref<UILevelGame> self(card);
        auto bind = [&](Button* b, void (UILevelGame::*op)()) {
            b->onClick.subscribe([self, op] {
                if (UILevelGame* c = self.get())
                    (c->*op)();
            });
        };
        const float rowY = 130;
        const float step = kCardButton.x + 30;
        float x = textX + kCardButton.x / 2;
        Button* play = ui::button(world, &root, "OnClickPlayLevel", {x, rowY}, kCardButton,
                                  selectedText("editor_play"), skin::kButton, ui::kGreen);
        // The sprite SetId fades is the play button's own, so a map that cannot be played dims
        // that button and not the whole card.
        card->imageBtn = play->target();
        bind(play, &UILevelGame::OnClickPlayLevel);
        x += step;
        bind(ui::button(world, &root, "OnClickEditLevel", {x, rowY}, kCardButton, selectedText("editor_edit"),
                        skin::kButton, ui::kBlue),
             &UILevelGame::OnClickEditLevel);
        x += step;
        bind(ui::button(world, &root, "OnClickExportLevel", {x, rowY}, kCardButton,
                        selectedText("editor_export"), skin::kButton, ui::kOrange),
             &UILevelGame::OnClickExportLevel);
        bind(ui::roundButton(world, &root, "OnClickDeleteLevel", {kCard.x / 2 - 80, -kCard.y / 2 + 80},
                             ui::kRed, ui::theme::kClosePicture, 100),
             &UILevelGame::OnClickDeleteLevel);
    });
}

}  // namespace ts::game
