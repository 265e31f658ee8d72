// An arrow on the field: placed by the player (or a script), drawn each
// frame, and, when timed, growing and fading away at the end of its life.
#include "effects/sound_slots.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "play/command_bar.h"
#include "play/entity_order.h"
#include "play/entity_steps.h"
#include "play/play_state.h"
#include "shell/game_state.h"

namespace {

constexpr int timeBarFrame = 14;
constexpr int fadeMs = 500;

// Only what the player can see lives: a command off screen keeps its age
// and its fate until it is back in view.
bool inView(int cornerX, int cornerY) {
    return cornerX > -74 && cornerX < 704 && cornerY > -74 && cornerY < 554;
}

void drawTimeBar(const tentity& command, int cornerX, int cornerY, int now) {
    platform::drawImage(imgCommands, static_cast<float>(cornerX), static_cast<float>(cornerY + 60),
                        timeBarFrame);
    platform::setColor(200, 20, 20);
    platform::setAlpha(1);
    const float left = static_cast<float>(command.duration - (now - command.timer)) /
                       static_cast<float>(command.duration);
    platform::drawRect(static_cast<float>(cornerX + 4), static_cast<float>(cornerY + 63),
                       left * static_cast<float>(cellPixels - 8), 5);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
}

void ageTimedCommand(tentity& command, int cornerX, int cornerY) {
    const int now = platform::millisecs();
    if (now > command.timer + command.duration - fadeMs) {
        command.sx += 0.05f;
        command.sy += 0.05f;
        command.xpixel -= 2;
        command.ypixel -= 2;
        command.par1 -= 4;
    }
    drawTimeBar(command, cornerX, cornerY, now);
    if (now > command.timer + command.duration) command.status = statusFinished;
    platform::setScale(1, 1);
}

}  // namespace

void placeCommand(int x, int y, int code, int duration) {
    auto command = std::make_shared<tentity>();
    command->tipo = kindPlacedCommand;
    command->x = x;
    command->y = y;
    command->valore = code;
    command->timer = platform::millisecs();
    command->duration = duration;
    command->status = statusActive;
    command->par1 = 100;
    insertChained(command);
    command->my_link = placedCommandList.pushBack(command);
    lastCommandTimed = 1;
    if (duration == durationPermanent) {
        lastPermanentLink = command->ogg_link;
        lastCommandTimed = 0;
    }
    playSound(sndClickX);
}

void stepPlacedCommand(const EntityPtr& command) {
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::BlendMode::Alpha);
    const int cornerX = cellCorner(command->x) + scrollX;
    const int cornerY = cellCorner(command->y) + scrollY;
    if (command->status <= 0 || !inView(cornerX, cornerY)) return;
    platform::setScale(command->sx, command->sy);
    platform::setAlpha(static_cast<float>(command->par1 > 0 ? command->par1 : 0) / 100.0f);
    platform::drawImage(imgCommands, cornerX + command->xpixel, cornerY + command->ypixel,
                        command->valore - 1);
    // A trapdoor's floor or a hole swallows the arrow on its first frame.
    if (levelMap.contains(command->x, command->y, 0)) {
        const int tile = levelMap.at(command->x, command->y, 0).icona;
        if (tile == tileNoFloor || tile == tileTrap) command->status = statusFinished;
    }
    if (command->duration > 0) ageTimedCommand(*command, cornerX, cornerY);
    platform::setScale(1, 1);
    platform::setAlpha(1);
}

// A script's MS is a lifetime in ms; 0 or less asks for a permanent arrow,
// as a placed command's duration knows no other meaning for it.
void placeScriptedCommand(int x, int y, int code, int ms) {
    if (x < 0 || y < 0 || x >= mapWidth || y >= mapHeight) return;
    if (code == commandBridge) {
        if (levelMap.at(x, y, 0).icona != tileNoFloor) return;
        buildBridge(x, y);
        commandsPlaced += 1;
        return;
    }
    if (code < commandUp || code > commandLeft) return;
    commandsPlaced += 1;
    placeCommand(x, y, code, ms > 0 ? ms : durationPermanent);
}
