/*
 * Translates SDL's scancodes, mouse buttons and UTF-8 text into the game's own keys, button
 * constants and Latin-1 bytes. Scancodes in consecutive runs are mapped by their offset and the
 * others by a table; the resulting Key, not the SDL code, is what controlCharFor takes. Input with
 * no counterpart gives Key::None or 0, or is left out of the text. The functions keep no state, so
 * they can be called in any order.
 */
#include "platform/sdl_input_codes.h"

namespace platform {

namespace {

// Several codes may share a key, as Return and keypad Enter do, so the table cannot be read
// backwards.
struct ScancodeKey {
    SDL_Scancode code;
    Key key;
};

// Keys outside the letter, digit and function-key runs.
constexpr ScancodeKey kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::Num0},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_SLASH, Key::Slash},
};

// Relies on Key listing its letters, its digits 1 to 9 and its F1 to F12 in the same unbroken
// order as SDL.
Key keyAfter(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

}  // namespace

Key keyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return keyAfter(Key::A, code - SDL_SCANCODE_A);
    // SDL places 0 after 9, so the run starts at 1 and 0 has its own entry in the table.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return keyAfter(Key::Num1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return keyAfter(Key::F1, code - SDL_SCANCODE_F1);
    for (const ScancodeKey& named : kNamedKeys) {
        if (named.code == code) return named.key;
    }
    return Key::None;
}

// Text entry reads Enter and Backspace from the typed queue as the codes
// 13 and 8, as a classic character stream delivers them; SDL's text events
// never carry control characters, so they come from the key events.
char controlCharFor(Key key) {
    switch (key) {
        case Key::Backspace:
            return 8;
        case Key::Tab:
            return 9;
        case Key::Enter:
            return 13;
        case Key::Escape:
            return 27;
        default:
            return 0;
    }
}

// Needs a zero-terminated string, not null. For the bytes C3 A9, C3 announces one more byte and
// leaves 3; 3 shifted by 6 bits plus 29 hex gives E9, a single Latin-1 byte.
std::string utf8ToLatin1(const char* utf8) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        unsigned char lead = *p++;
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            continue;
        }
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        // A continuation byte with no lead before it is skipped alone.
        if (extra < 0) continue;
        // The mask keeps the lead's payload: 1F, 0F or 07 hex for one, two or three further bytes.
        unsigned codePoint = lead & (0x3F >> extra);
        bool valid = true;
        for (int i = 0; i < extra; ++i) {
            // The byte that breaks a sequence is not consumed, so it is read next as a lead. The
            // terminating zero fails this test as well, which keeps a cut-off sequence from
            // running past the end.
            if ((*p & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            codePoint = (codePoint << 6) | (*p++ & 0x3F);
        }
        // Starting at A0 also drops the control codes 80 to 9F.
        if (valid && codePoint >= 0xA0 && codePoint <= 0xFF)
            out.push_back(static_cast<char>(codePoint));
    }
    return out;
}

int mouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return kMouseLeft;
        case SDL_BUTTON_RIGHT:
            return kMouseRight;
        case SDL_BUTTON_MIDDLE:
            return kMouseMiddle;
        default:
            return 0;
    }
}

}  // namespace platform
