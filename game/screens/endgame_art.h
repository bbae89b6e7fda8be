#pragma once
// The tally's own pictures, drawn in code:
//   gold                 a gold coin (coin rows, the coin reward of a mission)
//   tally/badge          a gold starburst behind the "new best" text
//   tally/level_thumb    a stand-in level picture, for levels without one of their own
//   tally/play           a white play mark for the advert buttons (tint it)
//   tally/share          a white share mark: three dots joined by two lines (tint it)

namespace ts::game {

// Registers the pictures above; repeated calls do nothing.
void registerEndgameArt();

}  // namespace ts::game
