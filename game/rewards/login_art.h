#pragma once
// The login calendar's own pictures: the cell faces "red" (today) and "nutgrey" (the other days),
// the coin pile "gold", and the calendar's avatar "avatar21" and frame "frame8" when no profile
// art has drawn them. Registered once, on first asking.
namespace ts::game {
void registerLoginArt();
}
