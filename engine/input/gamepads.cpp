/*
 * Carries SDL's controller events into Input and offers a software controller whose events take
 * the same route. open() starts SDL's controller support and subscribes poll() to Input's onPoll;
 * poll() drains the waiting controller events into handle(), which opens and closes controllers
 * and queues an InputEvent for what the game uses. Input raises onPoll before it applies its
 * queue, so polled events count in the same frame. kSdlButtons serves both directions, and its
 * order must follow PadButton.
 */
#include "engine/input/gamepads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace ts {
namespace {

// Our buttons in SDL's names for them.
constexpr std::array<SDL_GameControllerButton, kPadButtonCount> kSdlButtons = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER};

// The position in kSdlButtons is the PadButton value. SDL buttons without an entry, such as a
// stick click, give nullopt, and handle() feeds nothing for them.
std::optional<PadButton> fromSdl(Uint8 button) {
    for (std::size_t i = 0; i < kSdlButtons.size(); ++i) {
        if (kSdlButtons[i] == button)
            return static_cast<PadButton>(i);
    }
    return std::nullopt;
}

// Sint16 reaches one further below zero than above: -32768 / 32767 is just under -1, and the clamp
// brings it back to -1.
float axisValue(Sint16 v) {
    return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

Gamepads::Gamepads(World& world) : world_(world) {}

Gamepads::~Gamepads() {
    if (!open_)
        return;
    // Input may be gone already (the world drops its systems together); nothing polls after.
    for (auto& [id, controller] : controllers_)
        SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::open() {
    if (open_)
        return true;
    // The game stands still while its window is away; a controller's events still arrive.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log::warn("gamepads: no game controllers (", SDL_GetError(), ")");
        return false;
    }
    open_ = true;
    pollHandle_ = world_.system<Input>().onPoll.subscribe([this] { poll(); });
    return true;
}

void Gamepads::poll() {
    if (!open_)
        return;
    SDL_PumpEvents();
    std::array<SDL_Event, 32> events;
    for (;;) {
        const int n = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT,
                                     SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE);
        for (int i = 0; i < n; ++i)
            handle(events[static_cast<std::size_t>(i)]);
        // A full batch may have left more behind: 40 events come as 32, then 8, which ends the
        // loop. An error gives a negative count, which handles nothing and ends it too.
        if (n < static_cast<int>(events.size()))
            break;
    }
}

// Cases that break out of the switch feed ev at the end; those that return true early were
// controller events with nothing for Input, such as an unmapped button.
bool Gamepads::handle(const SDL_Event& e) {
    Input& input = world_.system<Input>();
    InputEvent ev;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
            if (!controller) {
                log::warn("gamepads: cannot open the controller just plugged in (", SDL_GetError(), ")");
                return true;
            }
            // An added event carries a device index, which can shift as devices come and go; the
            // later events carry the instance id, so controllers_ is keyed by that.
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (controllers_.contains(id)) {
                SDL_GameControllerClose(controller);  // opened already (its event came twice)
                return true;
            }
            controllers_[id] = controller;
            const char* name = SDL_GameControllerName(controller);
            log::info("gamepads: controller plugged in: ", name ? name : "(no name)");
            ev.type = InputEvent::Type::PadAdded;
            ev.pad = id;
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = controllers_.find(e.cdevice.which);
            if (it == controllers_.end())
                return true;
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
            log::info("gamepads: controller unplugged");
            ev.type = InputEvent::Type::PadRemoved;
            ev.pad = e.cdevice.which;
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = fromSdl(e.cbutton.button);
            if (!button)
                return true;
            ev.type =
                e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Type::PadDown : InputEvent::Type::PadUp;
            ev.pad = e.cbutton.which;
            ev.padButton = *button;
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto it = controllers_.find(e.caxis.which);
            if (it == controllers_.end() ||
                (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY))
                return true;
            ev.type = InputEvent::Type::PadStick;
            ev.pad = e.caxis.which;
            // The event tells of one axis, but a stick event carries both, so both are read from
            // the controller's current state.
            ev.stick = {axisValue(SDL_GameControllerGetAxis(it->second, SDL_CONTROLLER_AXIS_LEFTX)),
                        axisValue(SDL_GameControllerGetAxis(it->second, SDL_CONTROLLER_AXIS_LEFTY))};
            break;
        }
        default:
            return e.type >= SDL_CONTROLLERAXISMOTION && e.type <= SDL_CONTROLLERSENSORUPDATE;
    }
    input.feed(std::move(ev));
    return true;
}

VirtualPad::VirtualPad() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        return;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Setting every bit declares all of SDL's controller buttons and axes present, so their enum
    // values serve as the raw indices that set() and setStick() use. Six axes, for instance, give
    // (1 << 6) - 1 = 63.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Tumblestick virtual controller";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        log::warn("gamepads: no virtual controller (", SDL_GetError(), ")");
        return;
    }
    joystick_ = SDL_JoystickOpen(index);
    if (!joystick_) {
        log::warn("gamepads: cannot open the virtual controller (", SDL_GetError(), ")");
        // With joystick_ null the destructor does nothing, so the attached device has to be taken
        // out here.
        SDL_JoystickDetachVirtual(index);
    }
}

VirtualPad::~VirtualPad() {
    if (!joystick_)
        return;
    // Detaching takes a device index, and the one from construction may have shifted, so the
    // device is found again by its instance id, read before closing.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
}

void VirtualPad::set(PadButton button, bool down) {
    if (joystick_)
        SDL_JoystickSetVirtualButton(joystick_, kSdlButtons[static_cast<std::size_t>(button)], down ? 1 : 0);
}

void VirtualPad::setStick(Vec2 stick) {
    if (!joystick_)
        return;
    // Reverses axisValue(): 0.5 becomes 16383, which reads back just under 0.5. The clamp comes
    // first because a value beyond the Sint16 range would not survive the cast.
    auto raw = [](float v) { return static_cast<Sint16>(std::clamp(v, -1.0f, 1.0f) * 32767.0f); };
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, raw(stick.x));
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, raw(stick.y));
}

}  // namespace ts
