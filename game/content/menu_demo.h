#pragma once
// The menu's physics demo: a floor, two walls that take turns, the slow-motion trigger
// before them and a camera that watches the doll. It runs by itself (PhysicVisualMenu).

namespace ts {
class Camera;
class GameObject;
class World;
}  // namespace ts

namespace ts::game {

class PhysicVisualMenu;

struct MenuDemo {
    GameObject* root = nullptr;
    PhysicVisualMenu* menu = nullptr;
    Camera* camera = nullptr;  // disabled: it draws only on request (into a picture)
};

// Registers the demo's wall templates.
void registerMenuDemo();
// Builds the demo with its origin at (x, y); the course runs from x − 80 to x + 18.
MenuDemo buildMenuDemo(World& world, float x, float y);

}  // namespace ts::game
