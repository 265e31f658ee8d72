#pragma once
// Where the parts of the play screen sit in the fixed 640 x 480 layout,
// whatever the display size: shared by the code that draws them and the
// code that reacts to clicks on them.

// The command bar along the bottom: the pointer belongs to it below this,
// and the level-result captions sit on this line.
constexpr int barTop = 410;

// The speed-bonus and pause buttons at the right end of the bar react to a
// press below this line, and inside these bounds (exclusive).
constexpr int barButtonsTop = 415;
constexpr int speedButtonLeft = 539;
constexpr int speedButtonRight = 570;
constexpr int pauseButtonLeft = 595;
// The pause button holds the upper half of the bar's right end, the
// fast-forward button the lower half (same left and right bounds): this
// far above the display's bottom edge and lower.
constexpr int fastForwardButtonHeight = 34;
