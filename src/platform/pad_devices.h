#pragma once
// Inside the platform layer only: the game controllers SDL finds, opened
// as they are plugged in and closed as they go, their events turned into
// the same input injections the script runner uses.
#include <SDL.h>

#include <vector>

namespace platform {

class PadDevices {
public:
    // Starts SDL's controller support; the controllers already plugged in
    // arrive as "added" events like any plugged in later.
    void start();
    void stop();
    // True when the event was a controller's.
    bool handle(const SDL_Event& event);

private:
    void open(int deviceIndex);
    void close(SDL_JoystickID id);
    void moveStick(const SDL_ControllerAxisEvent& axis);

    bool started_ = false;
    std::vector<SDL_GameController*> open_;
    int stickX_ = 0;
    int stickY_ = 0;
};

}  // namespace platform
