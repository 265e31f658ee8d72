// window_grab WINDOW_ID OUT.ppm: the window's pixels as they are on screen.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char** argv) {
    if (argc != 3) { fprintf(stderr, "usage: window_grab WINDOW_ID OUT.ppm\n"); return 2; }
    Display* d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "no display\n"); return 2; }
    // Base 0 accepts the id in decimal or, with a 0x prefix, in hex.
    Window w = (Window)strtoul(argv[1], NULL, 0);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) { fprintf(stderr, "no such window\n"); return 2; }
    // The size comes from the window itself, without its border. X refuses the request if the
    // window is unmapped or partly off the screen.
    XImage* im = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!im) { fprintf(stderr, "no image\n"); return 2; }
    FILE* f = fopen(argv[2], "wb");
    if (!f) return 2;
    fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
    for (int y = 0; y < a.height; y++)
        for (int x = 0; x < a.width; x++) {
            unsigned long p = XGetPixel(im, x, y);
            // Takes red from bits 16 to 23, green from 8 to 15 and blue from the lowest eight:
            // 0x336699 gives 51, 102, 153.
            unsigned char rgb[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
            fwrite(rgb, 1, 3, f);
        }
    fclose(f);
    return 0;
}
