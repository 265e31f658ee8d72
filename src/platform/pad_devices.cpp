/*
 * Turns SDL's controller events into input injections, between a start() and a stop(). open_ owns
 * a handle for each opened controller, but buttons and stick positions are not kept per
 * controller: they all feed one virtual pad. Losing one controller therefore lets go of everything
 * held.
 */
#include "platform/pad_devices.h"

#include <algorithm>

#include "platform/input.h"

namespace platform {

namespace {

// PadButton::Count stands for a button the game has no use for.
PadButton padButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        default:
            return PadButton::Count;
    }
}

}  // namespace

void PadDevices::start() {
    // SDL counts subsystem starts, so started_ pairs one start with one quit however often this is
    // called. After a failure it stays false and the next call tries again.
    if (!started_) started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// Whatever a controller held is let go, or a button held while the
// display was reopened would stay pressed for ever.
void PadDevices::stop() {
    for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
    open_.clear();
    injectPadRemoved();
    stickX_ = stickY_ = 0;
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

bool PadDevices::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton button = padButtonFromSdl(event.cbutton.button);
            // An unmapped button injects nothing, yet the event still counts as handled.
            if (button != PadButton::Count)
                injectPadButton(button, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            moveStick(event.caxis);
            return true;
        default:
            return false;
    }
}

// The "added" event names a device index; every later event an instance id.
void PadDevices::open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Opening a controller that is already open gives the same handle with its reference count
    // raised; closing it here gives back only the extra reference.
    for (SDL_GameController* known : open_) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(known)) == id) {
            SDL_GameControllerClose(controller);
            return;
        }
    }
    open_.push_back(controller);
}

void PadDevices::close(SDL_JoystickID id) {
    auto gone = std::find_if(open_.begin(), open_.end(), [id](SDL_GameController* controller) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id;
    });
    // A removal of a controller that was never opened must not release what another one holds.
    if (gone == open_.end()) return;
    SDL_GameControllerClose(*gone);
    open_.erase(gone);
    injectPadRemoved();
    stickX_ = stickY_ = 0;
}

// SDL reports one axis per event while the injection takes both, so the other axis is remembered:
// x at 20000 followed by a y event of 5000 injects (20000, 5000). That is why stop() and close()
// zero the pair, or an old x would come back with the next y.
void PadDevices::moveStick(const SDL_ControllerAxisEvent& axis) {
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        stickX_ = axis.value;
    else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stickY_ = axis.value;
    else
        return;
    injectPadStick(stickX_, stickY_);
}

}  // namespace platform
