// A game process that does nothing but save: the profile "ANN" (which also
// writes game.cfg) and the high scores, round after round, each round with
// new contents. The save tests kill it at random moments and then look at
// what it left in the user folder.
//   save_writer FOLDER loop FIRST_ROUND   saves until killed; prints one byte
//                                         after the first round is on disk
//   save_writer FOLDER once ROUND         saves one round and game.cfg on its
//                                         own, exits 0
// Every field of a round is made from the round number, so a file mixed from
// two rounds, or cut short, is told apart from a whole one.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_reset.h"
#include "platform/file.h"
#include "save_round.h"
#include "screens/profiles.h"
#include "screens/score_report.h"
#include "shell/game_log.h"

namespace {

void saveRound(long round) {
    setGlobalsForRound(round);
    saveProfile(savedProfileName);
    saveHighScores();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: save_writer FOLDER loop|once ROUND\n");
        return 2;
    }
    resetGameState();
    platform::setDataDirectory(argv[1]);
    // The log shows what failed when the disk is full or the folder locked.
    logEnabled = 1;
    logPath = std::string(argv[1]) + "/save_writer_log.txt";
    const std::string mode = argv[2];
    long round = std::atol(argv[3]);
    if (mode == "once") {
        saveRound(round);
        // game.cfg on its own as well: the profile save only writes it after
        // the profile itself was saved.
        writeGameConfig(savedProfileName);
        return 0;
    }
    saveRound(round);
    // The parent waits for this, so its kills land among saves, not start-up.
    const char ready = 'R';
    if (::write(STDOUT_FILENO, &ready, 1) != 1) return 3;
    for (;;) saveRound(++round);
}
