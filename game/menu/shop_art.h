#pragma once
// The shop's own pictures, drawn in code:
//
//   shop_red, shop_green   price tags of the in-run lists: the balance is short / covers it
//   btn_xanh, btn_xam      price tags of the menu shop: the price is below the balance / not
//   shop/coin              the gold coin beside prices (drawn by the UI kit, game/ui/kit_art)
//   shop/lock              the padlock over an item not owned yet
//   shop/info              the round "i" of the doll information button
//   shop/close             the round close cross of a panel
//   vehicle-1, kit-1, prop-1   the empty choice of a list ("no vehicle" …)
//
// The price tags are nine-sliced pills, usable at any width.
namespace ts::game {

// Registers the pictures above; repeated calls do nothing.
void registerShopArt();

}  // namespace ts::game
