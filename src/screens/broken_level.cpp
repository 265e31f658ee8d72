/*
 * Logs and shows which level failed, then goes to the title; the box comes first, while gameState
 * is still unchanged.
 */
#include "screens/broken_level.h"

#include "effects/sound_slots.h"
#include "level/level_files.h"
#include "screens/file_notice_boxes.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"

void leaveBrokenLevel(int level) {
    logProblem("Level not played, it could not be loaded: " + levelPath(level));
    showNoticeBox({langText[textCannotLoadLevel], levelPath(level)});
    gameState = stateTitle;
    playMusic(musicTitle);
}
