#pragma once
// The HUD of the game scene, built in code: the canvas root `UIs` with its three
// screens (`simulating`, `pause`, `endgame`), the countdown digits, the second-chance
// panel, the rate dialog, the doll information and hero trial panels, and the in-run
// item lists. Every widget a script or the run controller needs carries its field's
// or its operation's name; the builder hands the controller its scene references.
namespace ts {
class World;
class GameObject;
}  // namespace ts

namespace ts::game {

class GameController;

// Builds the HUD for `gc` (which has not woken yet) and returns its root.
GameObject* buildIngameHud(World& world, GameController& gc);

}  // namespace ts::game
