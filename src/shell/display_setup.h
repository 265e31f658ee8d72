#pragma once
// The display and the globals every piece of drawing code reads. The game is
// laid out for 640 x 480; when that cannot be opened it falls back to an
// 800 x 600 window, then to 800 x 600 full screen.
#include "shell/rule_table.h"  // fpsSettingAtStart

extern int fullScreen;    // -1 no display yet, 0 window, 1 full screen
extern int largeDisplay;  // 0 at 640 x 480, 800 once a fallback opened 800 x 600
extern int screenWidth;
extern int screenHeight;
extern int screenCenterX;
extern int screenCenterY;
extern int flipMode;      // synchronisation of the main loop's flip: -1 paced, 0 at once, 1 vsync
extern float fpsSetting;  // the "FPS" option, 30, 60 or 100; divisor of the frame step

// Opens the display in mode 0 (window) or 1 (full screen), with fallbacks.
void setupDisplay(int mode);

void resetDisplayGlobals();
