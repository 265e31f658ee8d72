#include "screens/broken_level.h"

#include "effects/sound_slots.h"
#include "level/level_files.h"
#include "screens/message_box.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"

namespace {

constexpr int boxLeftOfCentre = 200;
constexpr int boxAboveCentre = 100;

}  // namespace

void leaveBrokenLevel(int level) {
    logProblem("Level not played, it could not be loaded: " + levelPath(level));
    showMessageBox(screenCenterX - boxLeftOfCentre, screenCenterY - boxAboveCentre,
                   {langText[textCannotLoadLevel], levelPath(level)});
    gameState = stateTitle;
    playMusic(musicTitle);
}
