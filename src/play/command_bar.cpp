// The pointer over the play field: picking commands from the bar, putting
// them back, and placing them on cells.
#include "play/command_bar.h"

#include <algorithm>
#include <utility>

#include "effects/particles.h"
#include "effects/sound_slots.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "play/command_bar_layout.h"
#include "play/hint_hand.h"
#include "play/play_state.h"
#include "shell/game_state.h"
#include "shell/rule_table.h"
#include "shell/screen_layout.h"

namespace {

constexpr int queueTakesBackBelow = 8;
constexpr float hoveredScale = 0.7f;
constexpr float restingScale = 0.5f;
// A timed command lasts timedCommandMs (shell/rule_table.h); in hard mode it
// starts at four seconds and shortens as the refill slows level by level,
// down to one.
constexpr int hardTimedCommandMs = 4000;
constexpr int hardTimedCommandShortestMs = 1000;

void drawPointerAt(int x, int y) {
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setAlpha(0.5f);
    platform::setColor(60, 60, 60);
    platform::drawImage(imgHand, static_cast<float>(x + 12), static_cast<float>(y + 12), 0);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    if (heldCommand) {
        platform::drawImage(imgCommands, static_cast<float>(x - 32), static_cast<float>(y - 32),
                            heldCommand->icona - 1);
    }
    platform::drawImage(imgHand, static_cast<float>(x), static_cast<float>(y), 0);
}

// Away from the bar no slot looks picked.
void restAllSlots() {
    for (const CommandPtr& command : commandQueue) command->scala = restingScale;
}

// Over the bar the slot under the pointer grows.
void hoverSlots(int x) {
    const int hovered = queueSlotAt(x);
    for (std::size_t i = 0; i < commandQueue.size(); ++i) {
        commandQueue[i]->scala = static_cast<int>(i) == hovered ? hoveredScale : restingScale;
    }
}

// A press on the bar puts the held command back (while there is room) and
// picks the one that was under the pointer when the button went down, even
// if the queue moved or the pointer went on before this frame.
void pressOnBar(int pressX) {
    if (heldCommand && static_cast<int>(commandQueue.size()) < queueTakesBackBelow) {
        commandQueue.push_back(heldCommand);
        heldCommand = nullptr;
    }
    const int slot = queueSlotAt(pressX);
    if (slot >= 0) {
        heldCommand = commandQueue[slot];
        commandQueue.erase(commandQueue.begin() + slot);
    }
    platform::flushInput();
}

// A controller's shoulders: the next or the previous command of the bar,
// as if its slot were clicked, without moving the pointer down there. The
// held command goes back under the same rule as a click puts it back, at
// the end for "next" and at the front for "previous", so repeated presses
// walk through the whole bar in either direction.
void pickWithShoulders() {
    const int next = platform::padButtonHit(platform::PadButton::RightShoulder);
    const int previous = platform::padButtonHit(platform::PadButton::LeftShoulder);
    if (next == previous || commandQueue.empty()) return;
    const bool roomForHeld = static_cast<int>(commandQueue.size()) < queueTakesBackBelow;
    CommandPtr taken;
    if (next > previous) {
        taken = commandQueue.front();
        commandQueue.erase(commandQueue.begin());
        if (heldCommand && roomForHeld) commandQueue.push_back(heldCommand);
    } else {
        taken = commandQueue.back();
        commandQueue.pop_back();
        if (heldCommand && roomForHeld) commandQueue.insert(commandQueue.begin(), heldCommand);
    }
    heldCommand = taken;
}

PlacementWatcher placementWatcher;

void tellPlacement(int cx, int cy, int code, int ms) {
    commandsPlaced += 1;
    noteHintHandCell(cx, cy);
    if (placementWatcher) placementWatcher(cx, cy, code, ms);
}

void placeHeldArrow(int cx, int cy) {
    if (cellBlocksArrow(cx, cy)) {
        playSound(sndWrong);
        return;
    }
    const int lifetime = placedCommandLifetime(heldCommand->valore == commandTimed);
    placeCommand(cx, cy, heldCommand->tipo, lifetime);
    tellPlacement(cx, cy, heldCommand->tipo, lifetime);
    heldCommand = nullptr;
}

void dropHeldCommand(int cx, int cy) {
    const bool floor = levelMap.at(cx, cy, 0).icona != tileNoFloor;
    const bool bridge = heldCommand->tipo == commandBridge;
    if (bridge && !floor) {
        buildBridge(cx, cy);
        tellPlacement(cx, cy, commandBridge, -1);
        heldCommand = nullptr;
    }
    if (!bridge && floor) placeHeldArrow(cx, cy);
}

}  // namespace

void watchPlayerPlacements(PlacementWatcher watcher) { placementWatcher = std::move(watcher); }

void buildBridge(int cx, int cy) {
    levelMap.at(cx, cy, 0).icona = tileBridge;
    tparticle::CreateEmitter(psSmokePuff, static_cast<float>(cellCentre(cx)),
                             static_cast<float>(cellCentre(cy)), 5, 125, 0, 0);
    playSound(sndWrong);
}

void drawPlayPointer() { drawPointerAt(platform::pointerX(), platform::pointerY()); }

int queueSlotAt(int x) {
    for (std::size_t i = 0; i < commandQueue.size(); ++i) {
        const float shown = commandQueue[i]->shownX;
        const int left =
            shown < 0 ? queueSlotLeft(i, commandQueue.size()) : static_cast<int>(shown);
        if (x > left && x < left + queueSlotWidth) return static_cast<int>(i);
    }
    return -1;
}

bool cellBlocksArrow(int x, int y) {
    bool blocked = false;
    for (const EntityPtr& entity : entityList) {
        if (entity->x != x || entity->y != y) continue;
        if (entity->tipo >= kindSpawner && entity->tipo <= 10 && entity->status > 0) {
            blocked = true;
        }
        if (entity->tipo == kindCreature && entity->par1 == creatureGlyph) blocked = false;
    }
    return blocked;
}

int placedCommandLifetime(bool timed) {
    if (!timed) return durationPermanent;
    if (gameMode != gameModeHard) return timedCommandMs;
    return std::max(hardTimedCommandMs - refillInterval, hardTimedCommandShortestMs);
}

void handleCommandBar() {
    const int x = platform::pointerX();
    const int y = platform::pointerY();
    pickWithShoulders();
    if (y > barTop) {
        hoverSlots(x);
    } else {
        restAllSlots();
    }
    const int pressX = platform::pressPointerX(platform::kMouseLeft);
    const int pressY = platform::pressPointerY(platform::kMouseLeft);
    if (platform::mouseDown(platform::kMouseLeft) && pressY > barTop) pressOnBar(pressX);
    if (mapWidth <= 0 || mapHeight <= 0 || !levelMap.contains(0, 0, 0)) return;
    // The cell the player aimed at is the one under the press.
    const int cx = std::clamp((pressX - scrollX) / cellPixels, 0, mapWidth - 1);
    const int cy = std::clamp((pressY - scrollY) / cellPixels, 0, mapHeight - 1);
    if (platform::mouseHit(platform::kMouseLeft) > 0 && heldCommand) dropHeldCommand(cx, cy);
}
