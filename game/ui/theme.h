#pragma once
// The kit's measures: font sizes, gaps, paddings and the pictures its parts are cut from, in
// canvas units. Every part of the kit reads them here (colours come from the palette), so the
// panels of every screen stay alike and a restyle is one file.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/ui_geometry.h"
#include "engine/ui/ui_skin.h"

namespace ts::game::ui::theme {

// --- text ---------------------------------------------------------------------------------------
inline constexpr float kTitleText = 52;   // a panel's ribbon title
inline constexpr float kBodyText = 40;    // questions, messages, list captions
inline constexpr float kFigureText = 44;  // a row's figure, in bold
inline constexpr float kButtonText = 44;  // a button's caption
inline constexpr float kTabText = 36;     // a tab's caption
inline constexpr float kMinText = 26;     // fitted text shrinks no further

// --- spacing ------------------------------------------------------------------------------------
inline constexpr float kGap = 24;           // between the blocks of a panel
inline constexpr float kRowGap = 8;         // between the rows of a list
inline constexpr float kTabGap = 12;        // between tabs
inline constexpr float kIconGap = 12;       // between an icon and its text
inline constexpr float kButtonGap = 40;     // between buttons side by side
inline constexpr float kPanelPadding = 48;  // inside a panel, on every side
inline constexpr float kRowPadding = 24;    // inside a list row, left and right

// --- parts --------------------------------------------------------------------------------------
inline constexpr Vec2 kCanvas{1920, 1080};                // a veil covers all of it
inline constexpr float kShadowSpread = 60;                // a panel's shadow is that much bigger
inline constexpr float kShadowDrop = 12;                  // and lies that much lower
inline constexpr float kRibbonHeight = 108;               // a panel's title ribbon, astride its top edge
inline constexpr float kRibbonShare = 0.6f;               // of the panel's width, at most
inline constexpr float kCloseDiameter = 88;               // the round close button on its corner
inline constexpr float kCloseInset = 20;                  // its centre from the corner, inwards
inline constexpr UiRect kCoinCounter{1578, 22, 300, 84};  // the coin counter in the top-right corner
inline constexpr Vec2 kTab{240, 84};                      // a tab
inline constexpr float kRowHeight = 80;                   // a list row
inline constexpr Vec2 kButton{320, 116};                  // a dialog's button
inline constexpr Vec2 kPrice{210, 68};                    // a price button
inline constexpr float kCoinSide = 46;                    // the coin on a price button
inline constexpr Vec2 kConfirmation{860, 440};            // a yes/no question

inline const std::string& kPanelPicture = skin::kPanel;
inline const std::string& kShadowPicture = skin::kShadow;
inline const std::string& kRibbonPicture = skin::kPill;
inline const std::string& kRowPicture = skin::kPill;
inline const std::string& kRoundPicture = skin::kCircle;
inline const std::string& kButtonPicture = skin::kButton;
inline const std::string kCoinPicture = "shop/coin";   // drawn by the kit (kit_art)
inline const std::string kClosePicture = "kit/close";  // a white cross (kit_art)

}  // namespace ts::game::ui::theme
