#pragma once
// The command queue and the command bar at the bottom of the play field.
#include <functional>
#include <string>

// Deals one command of code 1..5 into the queue.
void addQueuedCommand(int code);
// Deals one command as a level lists it: permanent, and never re-dealt to
// balance the queue.
void dealListedCommand(int code);
// Handles picking and placing. Discards the mouse state whenever the left
// button is down.
void handleCommandBar();
// The pointer with the held command, drawn last in a play frame.
void drawPlayPointer();
// The bar, the queue, the level and score texts and the speed-bonus icons.
void drawHud();
// The level text of the bar: "Level 3", or the name of a player's own level,
// cut to the room the bar has in the current font.
std::string hudLevelText();

// Puts an arrow (code 1..4) on cell (x, y); duration in ms, or -1 for one
// that never expires.
void placeCommand(int x, int y, int code, int duration);
// How long a timed arrow placed now lasts: 2000 ms, or in game mode 2
// 4000 - refillInterval but at least 1000. Permanent ones get -1.
int placedCommandLifetime(bool timed);
// Lays a bridge over cell (x, y), with its puff of smoke and sound.
void buildBridge(int x, int y);
// True when an arrow may not go on cell (x, y): the last word among the
// entities standing there is a spawner, base, switch, item or creature
// rather than a glyph.
bool cellBlocksArrow(int x, int y);
// The slot of the queue whose 32-pixel span holds x strictly inside, or -1.
int queueSlotAt(int x);

// A solution's "place X Y CODE MS": an arrow (1..4) through placeCommand,
// MS <= 0 for a permanent one, or a bridge (5) over a cell without floor, as
// the player's hand would. Cells off the map and other codes do nothing.
void placeScriptedCommand(int x, int y, int code, int ms);

// The queue's shift clock: the oldest command leaves the bar every
// queueShiftInterval ms.
extern int queueTimer;
extern int queueShiftInterval;
constexpr int queueShiftIntervalAtStart = 4000;  // and again at each level

// Told of every command the player's hand puts on the field (an arrow with
// its lifetime, -1 permanent; a bridge as code 5), so a test run of a made
// level can keep what was placed as the level's solution. nullptr: nobody.
using PlacementWatcher = std::function<void(int x, int y, int code, int ms)>;
void watchPlayerPlacements(PlacementWatcher watcher);
