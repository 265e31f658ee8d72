/*
 * Shows a window's picture through an XImage whose pixels lie in a System V shared memory segment
 * that this process and the X server both map. attach() checks the window and builds the first
 * image, surface() hands out an SDL surface laid over those same bytes, rebuilding it when the
 * window's size differs, and send() has the server copy rectangles from it. makeImage() and
 * freeImage() use the Shared record without checking it, so they may run only between its creation
 * in attach() and its deletion in detach(). When building or rebuilding fails, the target ends up
 * detached.
 */
#include "platform/x11_shm_target.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>

namespace platform {

struct X11ShmTarget::Shared {
    Display* display = nullptr;
    Window window = 0;
    Visual* visual = nullptr;
    GC gc = nullptr;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    bool knownToServer = false;
    // Until the server has read the shared pages once, reading them costs
    // it a slow first touch of each page.
    bool serverHasRead = false;
};

namespace {

// Xlib reports a refused attach (a display on another machine, say) later,
// through the error handler; this one only notes it.
bool attachRefused = false;
// While installed it also replaces Xlib's default handler, which would end the program on such an
// error. Xlib ignores the returned value.
int noteAttachRefused(Display*, XErrorEvent*) {
    attachRefused = true;
    return 0;
}

// The frame's own pixel word, so rows are copied as they are.
bool holdsXrgb(const XWindowAttributes& window) {
    // Depth 24 alone does not settle the channel order. The masks must match the
    // SDL_PIXELFORMAT_RGB888 that makeImage() gives the surface, so a visual with red in the low
    // byte is turned away.
    const Visual* visual = window.visual;
    return window.depth == 24 && visual != nullptr && visual->red_mask == 0xFF0000ul &&
           visual->green_mask == 0x00FF00ul && visual->blue_mask == 0x0000FFul;
}

}  // namespace

bool X11ShmTarget::attach(SDL_Window* window) {
    detach();
    SDL_SysWMinfo info;
    // SDL reads this version to learn the layout of the struct and refuses the query if it is not
    // filled in first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!display || !XShmQueryExtension(display) ||
        !XGetWindowAttributes(display, info.info.x11.window, &attributes) || !holdsXrgb(attributes))
        return false;
    shared_ = new Shared;
    shared_->display = display;
    shared_->window = info.info.x11.window;
    shared_->visual = attributes.visual;
    shared_->gc = XCreateGC(display, shared_->window, 0, nullptr);
    window_ = window;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (!makeImage(width, height)) {
        detach();
        return false;
    }
    return true;
}

void X11ShmTarget::detach() {
    if (!shared_) return;
    // Must come before the delete, since it reaches the display and segment through shared_.
    freeImage();
    if (shared_->gc) XFreeGC(shared_->display, shared_->gc);
    delete shared_;
    shared_ = nullptr;
    window_ = nullptr;
}

bool X11ShmTarget::makeImage(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    Shared& s = *shared_;
    s.image = XShmCreateImage(s.display, s.visual, 24, ZPixmap, nullptr, &s.segment,
                              static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!s.image) return false;
    // XShmCreateImage was given no pixels, only a size; the row length it worked out decides how
    // much memory to ask for. At 32 bits a pixel, 800 x 600 gives rows of 3200 bytes and a segment
    // of 1,920,000.
    std::size_t bytes = static_cast<std::size_t>(s.image->bytes_per_line) * height;
    s.segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (s.segment.shmid < 0) {
        freeImage();
        return false;
    }
    void* address = shmat(s.segment.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(s.segment.shmid, IPC_RMID, nullptr);
        freeImage();
        return false;
    }
    s.segment.shmaddr = s.image->data = static_cast<char*>(address);
    s.segment.readOnly = False;

    // Errors of earlier requests are drained to the old handler first, so they are not taken for a
    // refused attach. The second XSync waits for the server's answer while the noting handler is
    // still in place.
    XSync(s.display, False);
    attachRefused = false;
    XErrorHandler previous = XSetErrorHandler(noteAttachRefused);
    Status attached = XShmAttach(s.display, &s.segment);
    XSync(s.display, False);
    XSetErrorHandler(previous);
    // Gone from the system once both sides let go, even after a crash.
    shmctl(s.segment.shmid, IPC_RMID, nullptr);
    // A nonzero status only says that the request went out; a refusal shows in the flag alone.
    s.knownToServer = attached && !attachRefused;
    if (!s.knownToServer) {
        freeImage();
        return false;
    }
    // The surface borrows the segment's bytes and the image's row length, so freeing it does not
    // free the pixels.
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(address, width, height, 32,
                                                  s.image->bytes_per_line, SDL_PIXELFORMAT_RGB888);
    if (!surface_) {
        freeImage();
        return false;
    }
    s.serverHasRead = false;
    return true;
}

// Also clears up a half-built image: each step tests its own field and resets it, so a second call
// does nothing. The surface goes first because it points into the segment, and the server lets go
// before this side unmaps.
void X11ShmTarget::freeImage() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    Shared& s = *shared_;
    if (s.knownToServer) {
        XShmDetach(s.display, &s.segment);
        XSync(s.display, False);
        s.knownToServer = false;
    }
    if (s.segment.shmaddr) shmdt(s.segment.shmaddr);
    s.segment = XShmSegmentInfo{};
    if (s.image) {
        s.image->data = nullptr;  // the shared memory, gone above
        XDestroyImage(s.image);
        s.image = nullptr;
    }
}

SDL_Surface* X11ShmTarget::surface(bool& remade) {
    remade = false;
    if (!attached()) return nullptr;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width == surface_->w && height == surface_->h) return surface_;
    // Set even if the rebuild then fails. Surface pointers handed out before a resize are dead
    // from here on.
    remade = true;
    freeImage();
    if (!makeImage(width, height)) {
        detach();
        return nullptr;
    }
    return surface_;
}

bool X11ShmTarget::send(const std::vector<SDL_Rect>& rects) {
    if (!attached()) return false;
    SDL_Rect whole{0, 0, surface_->w, surface_->h};
    Shared& s = *shared_;
    for (const SDL_Rect& rect : rects) {
        SDL_Rect part;
        // Parts outside the surface are cut off: on a 640-wide one, a rectangle at x 600 and 100
        // wide is sent as 40 columns.
        if (!SDL_IntersectRect(&rect, &whole, &part)) continue;
        if (s.serverHasRead) {
            XShmPutImage(s.display, s.window, s.gc, s.image, part.x, part.y, part.x, part.y,
                         static_cast<unsigned>(part.w), static_cast<unsigned>(part.h), False);
            continue;
        }
        // The first picture goes through the connection instead, in bands
        // the server's request buffer holds without growing: copying it is
        // cheaper than the first touch of every shared page.
        constexpr int kBandRows = 64;
        for (int y = part.y; y < part.y + part.h; y += kBandRows) {
            // The last band takes what is left: 150 rows go as 64, 64 and 22.
            int rows = std::min(kBandRows, part.y + part.h - y);
            XPutImage(s.display, s.window, s.gc, s.image, part.x, y, part.x, y,
                      static_cast<unsigned>(part.w), static_cast<unsigned>(rows));
        }
    }
    // Set after the loop, so every rectangle of the first call goes through the connection. A
    // rebuilt image starts over the same way.
    s.serverHasRead = true;
    XSync(s.display, False);
    return true;
}

}  // namespace platform
