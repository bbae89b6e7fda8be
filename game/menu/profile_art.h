#pragma once
// The profile's and the rank board's pictures, drawn in code: the avatar faces "avatar0" …
// (stick faces, each with its own colours, hat and look), the frames "frame0" …, the medals
// "rank0" to "rank2", the row backgrounds "slotrank0" to "slotrank2" and "slotranknormal", the
// flags "flag/DE" … (named by country code) with the neutral "flag/none", the tab faces
// "AvatarTabOn" / "AvatarTabOff", the shared button's faces "avatarprogress" / "avatarclaim", a
// row's plain frame and the entries' padlock.
// A name another screen has drawn already (the login calendar's "avatar21" and "frame8") keeps
// that one picture.
#include <string>
#include <vector>

namespace ts::game {

// The country codes that have a flag, in the order a row looks them up.
const std::vector<std::string>& flagCodes();
inline const std::string kNeutralFlag = "flag/none";
inline const std::string kPlainFrame = "frame/plain";  // a row's frame when it has none
inline const std::string kLockPicture = "profile/lock";
std::string avatarPicture(int id);
std::string framePicture(int id);

// Registers every picture for `avatars` avatars and `frames` frames (once per id).
void registerProfileArt(int avatars, int frames);

}  // namespace ts::game
