/*
 * Shows message boxes near the screen centre, one after another for queued notices, and keeps
 * their time out of play.
 */
#include "screens/file_notice_boxes.h"

#include "platform/clock.h"
#include "screens/message_box.h"
#include "screens/pause_timing.h"
#include "shell/file_notices.h"
#include "shell/game_state.h"

namespace {

constexpr int boxLeftOfCentre = 200;
constexpr int boxAboveCentre = 100;

}  // namespace

void showNoticeBox(const std::vector<std::string>& lines) {
    const int shownAt = platform::millisecs();
    showMessageBox(screenCenterX - boxLeftOfCentre, screenCenterY - boxAboveCentre, lines);
    // Only play is compensated: a box open from 1000 to 4000 ms hands over 3000.
    if (gameState == statePlay) compensatePause(platform::millisecs() - shownAt);
}

void tellFileNotices() {
    for (const NoticeLines& lines : takeFileNotices()) showNoticeBox(lines);
}
