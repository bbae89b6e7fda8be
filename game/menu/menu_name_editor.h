#pragma once
// The name the player goes by: the check every new name passes before it is stored, and the
// menu's name editor — the name tag on the main menu ("ShowEditNamePanel", the name on it
// "userName") and the titled panel "updateUsernamePanel" with its field "nameInput", the line
// "nameCost" (free, or an advert), the message line "nameMessage", the confirm button
// "OnEditNameButton" with its advert marker "watchIcon", and the close button
// "HideEditNamePanel". The editor's operations are MenuUIController's; they are defined with
// the editor, in menu_name_editor.cpp.
#include <string>
#include <string_view>

namespace ts {
class GameObject;
class World;
}  // namespace ts

namespace ts::game {

class MenuUIController;

// The longest name, in code points. Counted in code points, not bytes, so that a Chinese or a
// Russian name gets as many characters as an English one and no limit ever splits a character.
// Measured with the game's fonts, the widest characters a name can hold take up to 1.1 em in
// regular weight (Щ; CJK ideographs, full-width letters and emoji about 1 em): 16 of them fit a
// name line of kNameLine units at the kit's smallest text (26 units), so the name tag and the
// rank and profile rows show any name whole, on one line. Names are set in regular weight: bold
// Cyrillic runs to 1.33 em.
inline constexpr int kMaxNameLength = 16;
// The room a name gets on a line, canvas units, and the size it is set at before it shrinks.
inline constexpr float kNameLine = 460;
inline constexpr float kNameText = 40;

enum class NameProblem {
    None,
    BadText,  // not well-formed UTF-8, or a character no name line can show (a control, U+FFFD)
    Blank,    // nothing, or only spaces and invisible characters
    TooLong,  // more than kMaxNameLength code points
};

// What is wrong with `name` as the player's name, checked in the order of the enumeration.
NameProblem checkDisplayName(std::string_view name);
// The language text that tells the player what is wrong ("" for None).
std::string nameProblemText(NameProblem problem);
// What shows for the stored name `name`: the name itself, or a language text while there is none.
std::string displayNameText(const std::string& name);

// Builds the name tag on `menuPanel` and the hidden editor under `canvasRoot`, wired to `menu`.
void buildNameEditor(World& world, GameObject* canvasRoot, GameObject* menuPanel, MenuUIController* menu);

}  // namespace ts::game
