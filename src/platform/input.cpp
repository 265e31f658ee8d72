#include "platform/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>

#include "platform/clock.h"
#include "platform/pad_pointer.h"
#include "platform/pointer_visibility.h"
#include "platform/render_backend.h"
#include "platform/stop_requests.h"

namespace platform {

namespace {

constexpr int kKeyCount = static_cast<int>(Key::Count);
constexpr int kButtonCount = 4;  // index 0 unused: buttons are numbered from 1
constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);
// The logical screen when no display is open.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
// A player cannot type faster than the game reads; the bound only stops a
// stuck script or a flood of events from growing the queue for ever.
constexpr std::size_t kTypedQueueLimit = 256;

// What the game reads of one button or key. `physical` follows the events.
// A press is `latched` until the next frame starts, so a tap whose release
// arrives before the frame reads it still counts as held in that frame.
// After a flush, a control still physically down is `ignored` until it is
// pressed again: one press acts once, however many frames it is held.
struct Control {
    bool physical = false;
    bool latched = false;
    bool ignored = false;
    int hits = 0;

    bool held() const { return latched || (physical && !ignored); }
    void press() {
        physical = true;
        latched = true;
        ignored = false;
        ++hits;
    }
    void release() { physical = false; }
    void discard() {
        hits = 0;
        latched = false;
        ignored = physical;
    }
};

struct InputState {
    int pointerX = 0;
    int pointerY = 0;
    std::array<Control, kButtonCount> buttons{};
    std::array<Control, kKeyCount> keys{};
    std::array<Control, kPadButtonCount> padButtons{};
    std::deque<unsigned char> typed;
    bool suspended = false;
    bool closePending = false;
    bool fullScreenToggle = false;
    int stickX = 0;
    int stickY = 0;
    PadPointer padPointer;
    int lastPadStepMs = 0;
    bool padStepped = false;
    int presses = 0;
    std::array<int, kButtonCount> pressX{};
    std::array<int, kButtonCount> pressY{};
};

InputState state;
bool pointerHidden = false;
std::function<void()> fullScreenToggleHandler;

const std::array<const char*, kPadButtonCount> kPadButtonNames = {
    "a", "b", "start", "lshoulder", "rshoulder", "dup", "ddown", "dleft", "dright", "y",
};

int padIndex(PadButton button) {
    int index = static_cast<int>(button);
    return index >= 0 && index < kPadButtonCount ? index : -1;
}

bool padHeld(PadButton button) { return state.padButtons[padIndex(button)].physical; }

bool altHeld() {
    return state.keys[static_cast<int>(Key::LeftAlt)].physical ||
           state.keys[static_cast<int>(Key::RightAlt)].physical;
}

// Alt+Enter and F11 switch the display mode on most desktops.
bool asksForOtherDisplayMode(Key key) {
    return key == Key::F11 || (key == Key::Enter && altHeld());
}

bool validButton(int button) { return button >= 1 && button < kButtonCount; }

int keyIndex(Key key) {
    int index = static_cast<int>(key);
    return index > 0 && index < kKeyCount ? index : -1;
}

// Canonical names, in the order of the Key enumeration.
const std::array<const char*, kKeyCount>& keyNames() {
    static const std::array<const char*, kKeyCount> names = {
        "",       "escape", "enter",    "space", "backspace", "tab", "delete", "insert", "home",
        "end",    "pageup", "pagedown", "left",  "right",     "up",  "down",   "lshift", "rshift",
        "lctrl",  "rctrl",  "lalt",     "ralt",  "f1",        "f2",  "f3",     "f4",     "f5",
        "f6",     "f7",     "f8",       "f9",    "f10",       "f11", "f12",    "a",      "b",
        "c",      "d",      "e",        "f",     "g",         "h",   "i",      "j",      "k",
        "l",      "m",      "n",        "o",     "p",         "q",   "r",      "s",      "t",
        "u",      "v",      "w",        "x",     "y",         "z",   "0",      "1",      "2",
        "3",      "4",      "5",        "6",     "7",         "8",   "9",      "minus",  "equals",
        "period", "comma",  "slash",
    };
    return names;
}

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int takeCount(int& counter) {
    int count = counter;
    counter = 0;
    return count;
}

}  // namespace

Key keyFromName(const std::string& name) {
    std::string wanted = lowerCase(name);
    if (wanted.empty()) return Key::None;
    if (wanted == "esc") return Key::Escape;
    if (wanted == "return") return Key::Enter;
    const auto& names = keyNames();
    for (int index = 1; index < kKeyCount; ++index) {
        if (wanted == names[index]) return static_cast<Key>(index);
    }
    return Key::None;
}

std::string keyName(Key key) {
    int index = keyIndex(key);
    return index < 0 ? std::string() : std::string(keyNames()[index]);
}

int pointerX() { return state.pointerX; }
int pointerY() { return state.pointerY; }

bool mouseDown(int button) { return validButton(button) && state.buttons[button].held(); }

int mouseHit(int button) { return validButton(button) ? takeCount(state.buttons[button].hits) : 0; }

int keyHit(Key key) {
    int index = keyIndex(key);
    return index < 0 ? 0 : takeCount(state.keys[index].hits);
}

bool keyDown(Key key) {
    int index = keyIndex(key);
    return index >= 0 && state.keys[index].held();
}

PadButton padButtonFromName(const std::string& name) {
    std::string wanted = lowerCase(name);
    for (int index = 0; index < kPadButtonCount; ++index) {
        if (wanted == kPadButtonNames[index]) return static_cast<PadButton>(index);
    }
    return PadButton::Count;
}

int padButtonHit(PadButton button) {
    int index = padIndex(button);
    return index < 0 ? 0 : takeCount(state.padButtons[index].hits);
}

int pressesSoFar() { return state.presses; }

int pressPointerX(int button) { return validButton(button) ? state.pressX[button] : 0; }

int pressPointerY(int button) { return validButton(button) ? state.pressY[button] : 0; }

int nextTypedChar() {
    if (state.typed.empty()) return 0;
    int c = state.typed.front();
    state.typed.pop_front();
    return c;
}

void flushInput() {
    for (Control& button : state.buttons) button.discard();
    for (Control& key : state.keys) key.discard();
    for (Control& button : state.padButtons) button.discard();
    state.typed.clear();
}

void beginInputFrame() {
    for (Control& button : state.buttons) button.latched = false;
    for (Control& key : state.keys) key.latched = false;
    for (Control& button : state.padButtons) button.latched = false;
}

bool appSuspended() { return state.suspended; }

bool closeRequested() {
    bool requested = state.closePending;
    state.closePending = false;
    return requested;
}

bool mouseHitPending() {
    for (int button = 1; button < kButtonCount; ++button) {
        if (state.buttons[button].hits > 0) return true;
    }
    return false;
}

bool closeRequestPending() { return state.closePending; }

void movePointer(int x, int y) {
    injectPointer(x, y);
    if (RenderBackend* backend = activeBackend()) backend->warpPointer(x, y);
}

void hidePointer() {
    pointerHidden = true;
    if (RenderBackend* backend = activeBackend()) backend->setPointerVisible(false);
}

bool pointerHiddenByGame() { return pointerHidden; }

void pumpEvents() {
    if (RenderBackend* backend = activeBackend()) {
        WindowSystemCall call;
        backend->pumpEvents();
    }
    actOnStopSignals();
    stepPadPointer();
    // After the backend's own event loop: the switch may replace the backend.
    if (state.fullScreenToggle) {
        state.fullScreenToggle = false;
        if (fullScreenToggleHandler) fullScreenToggleHandler();
    }
}

void setFullScreenToggleHandler(std::function<void()> toggle) {
    fullScreenToggleHandler = std::move(toggle);
}

// Game time, not the wall clock, so a scripted push moves the pointer the
// same distance on every run. The pointer is written only while pushed:
// the mouse keeps it otherwise.
void stepPadPointer() {
    const int now = millisecs();
    const int elapsed = state.padStepped ? now - state.lastPadStepMs : 0;
    state.lastPadStepMs = now;
    state.padStepped = true;
    PadPush push{state.stickX,
                 state.stickY,
                 padHeld(PadButton::DpadUp),
                 padHeld(PadButton::DpadDown),
                 padHeld(PadButton::DpadLeft),
                 padHeld(PadButton::DpadRight)};
    int x = state.pointerX;
    int y = state.pointerY;
    if (!state.padPointer.step(push, elapsed, x, y)) return;
    const RenderBackend* backend = activeBackend();
    const int width = backend ? backend->width() : kDefaultWidth;
    const int height = backend ? backend->height() : kDefaultHeight;
    injectPointer(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

void injectPointer(int x, int y) {
    state.pointerX = x;
    state.pointerY = y;
}

void injectMouseButton(int button, bool down) {
    if (!validButton(button)) return;
    Control& control = state.buttons[button];
    down ? control.press() : control.release();
    if (down) {
        ++state.presses;
        state.pressX[button] = state.pointerX;
        state.pressY[button] = state.pointerY;
    }
}

void injectKey(Key key, bool down) {
    int index = keyIndex(key);
    if (index < 0) return;
    if (down && asksForOtherDisplayMode(key)) {
        state.fullScreenToggle = true;
        return;
    }
    Control& control = state.keys[index];
    down ? control.press() : control.release();
    if (down) ++state.presses;
}

void injectText(const std::string& latin1) {
    for (char c : latin1) {
        if (state.typed.size() >= kTypedQueueLimit) return;
        state.typed.push_back(static_cast<unsigned char>(c));
    }
}

// A, B and Start press the very controls the mouse and keyboard press, so
// every rule for clicks and keys holds for them too.
void injectPadButton(PadButton button, bool down) {
    int index = padIndex(button);
    if (index < 0) return;
    if (button == PadButton::A) injectMouseButton(kMouseLeft, down);
    if (button == PadButton::B) injectMouseButton(kMouseRight, down);
    if (button == PadButton::Start) injectKey(Key::Escape, down);
    if (button == PadButton::Y) injectKey(Key::F, down);
    Control& control = state.padButtons[index];
    down ? control.press() : control.release();
    if (down) ++state.presses;
}

void injectPadStick(int x, int y) {
    state.stickX = x;
    state.stickY = y;
}

void injectPadRemoved() {
    for (int index = 0; index < kPadButtonCount; ++index) {
        if (state.padButtons[index].physical) injectPadButton(static_cast<PadButton>(index), false);
    }
    injectPadStick(0, 0);
}

void injectSuspended(bool suspended) { state.suspended = suspended; }

// During play the first request waits for the main loop, which pauses; a
// second one before it was read, or one on any other screen, ends the game.
void injectCloseRequest() {
    if (!state.closePending && closeOnlyPauses()) {
        state.closePending = true;
        return;
    }
    if (!stopForCloseRequest()) state.closePending = true;
}

void resetInput() { state = InputState{}; }

}  // namespace platform
