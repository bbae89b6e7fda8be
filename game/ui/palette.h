#pragma once
// The colours every screen shares: text, panel faces, the tints of buttons and ribbons, and the
// dark layers laid over the run. A screen takes its colours from here, so a restyle is one file.
// Art (levels, items, icons) keeps its own drawing colours.
#include "engine/render/color.h"

namespace ts::game::ui {

// --- text ---------------------------------------------------------------------------------------
inline constexpr Color kInk = Color::hex(0x2d2a26);           // text on light faces
inline constexpr Color kInkMuted = Color::hex(0x7a746b);      // secondary text on light faces
inline constexpr Color kGoldInk = Color::hex(0x8a5a00);       // text on a gold face
inline constexpr Color kCoinInk = Color::hex(0xb8780c);       // coin amounts on a light tile
inline constexpr Color kTextShadow = Color(0, 0, 0, 0.35f);   // under white captions
inline constexpr Color kCaptionSoft = Color(1, 1, 1, 0.85f);  // a quieter white caption

// --- faces --------------------------------------------------------------------------------------
inline constexpr Color kCream = Color::hex(0xfdf8ea);   // panels and cards
inline constexpr Color kStripe = Color::hex(0xf3ead3);  // every other row; tiles on a panel
inline constexpr Color kSum = Color::hex(0xe6d7b0);     // a row that totals the rows above it
inline constexpr Color kStage = Color::hex(0xe6eefb);   // the backdrop behind an item picture
inline constexpr Color kFrame = Color::hex(0x3a4256);   // a dark frame round a picture

// --- tints of buttons, ribbons and badges -------------------------------------------------------
inline constexpr Color kGreen = Color::hex(0x4fb840);   // go on, confirm
inline constexpr Color kBlue = Color::hex(0x4f8ff0);    // choices and the way back
inline constexpr Color kOrange = Color::hex(0xf29b38);  // props, another try, headers
inline constexpr Color kGrey = Color::hex(0x9aa3b5);    // cancel and close
inline constexpr Color kGold = Color::hex(0xf5c542);    // coins, the best score, hero powers
inline constexpr Color kRed = Color::hex(0xe8453c);     // "new" badges and warnings

// --- layers over the run ------------------------------------------------------------------------
inline constexpr Color kPill =
    Color(0.1f, 0.12f, 0.18f, 0.9f);  // dark pills over play: the world does not show through
inline constexpr Color kVeil = Color(0.05f, 0.07f, 0.12f, 0.6f);  // dims everything behind a dialog

}  // namespace ts::game::ui
