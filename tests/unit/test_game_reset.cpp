// The promise of resetGameState: every global gets back the value it had when
// the program started, also after a game has been played. The game starts
// from this reset (main runs it first, as the environment below does before
// any test), so a global it forgets keeps whatever the last level left.
#include <regex>
#include <sstream>

#include "app/main_loop.h"
#include "app/startup.h"
#include "app/state_dump.h"
#include "level/level_files.h"
#include "level_test_support.h"
#include "platform/script.h"
#include "play/command_bar.h"
#include "play/field_view.h"
#include "play/goals.h"
#include "play/level_objects.h"
#include "screens/menu.h"
#include "screens/score_report.h"
#include "screens/title_screen.h"
#include "shell_test_support.h"

namespace {

template <class Values>
void list(std::ostringstream& out, const char* name, const Values& values) {
    out << ',' << name << ':';
    for (const auto& value : values) out << '[' << value << ']';
}

// The state dump, without the clock (which only moves forward), and the
// globals it leaves out.
std::string fullDump() {
    std::ostringstream out;
    out << std::regex_replace(writeStateJson(), std::regex("\"clock\":[0-9]+"), "");
    out << ",refill:" << refillLimit << '/' << refillTimer << '/' << refillInterval
        << ",times:" << levelStartTime << '/' << lastFrameTime << '/' << pauseEndTime << '/'
        << lastEventTime << ",frameFactor:" << frameFactor << ",move:" << baseMoveDuration
        << ",mapPixels:" << mapPixelWidth << 'x' << mapPixelHeight << '/' << mapNeedsScroll
        << ",map:" << mapLayers << '/' << floorCellCount << '/' << currentTileset
        << ",worldFile:" << completedRangeLow << '-' << completedRangeHigh << '/' << worldFileSpare
        << ",sequence:" << sequenceMode << '/' << sequenceLength << '/' << sequenceProgress << '/'
        << sequenceDone << ",paint:" << paintMode << '/' << paintedCount << ",queue:" << queueTimer
        << '/' << queueShiftInterval << ",frames:" << frameCounter
        << ",accelerator:" << lastAcceleratorSound << ",walkers:" << walkerCap << '/'
        << someoneArrived << '/' << lastCommandTimed << '/' << roamSpeedDivisor << '/' << massAction
        << ",speedBonusPoints:" << speedBonusPoints << ",menus:" << menuList.size() << '/'
        << menuNextId << '/' << menuValue << '/' << menuChoice << ",fps:" << fpsIndex
        << ",log:" << logEnabled << '/' << logPath << ",lang:" << langName
        << ",smooth:" << smoothScaling << ",display:" << largeDisplay << '/' << screenCenterX << '/'
        << screenCenterY;
    list(out, "dirDX", dirDX);
    list(out, "dirDY", dirDY);
    list(out, "alarms", alarmPlayed);
    list(out, "langText", langText);
    list(out, "helpText", helpText);
    list(out, "hiscoreScore", hiscoreScore);
    list(out, "hiscoreName", hiscoreName);
    return out.str();
}

// The dump as the program starts: taken once, before any test runs.
std::string& programStartDump() {
    static std::string dump;
    return dump;
}

class ProgramStart : public ::testing::Environment {
public:
    void SetUp() override {
        resetGameState();
        programStartDump() = fullDump();
    }
};

[[maybe_unused]] ::testing::Environment* const programStart =
    ::testing::AddGlobalTestEnvironment(new ProgramStart);

class GameResetTest : public LevelTest {
protected:
    void TearDown() override {
        platform::setScript({});
        LevelTest::TearDown();
    }

    // Two levels of one spawner that sends red walkers straight into a red
    // base, so each is won by waiting; the result screens and the level
    // report are clicked away as a player would.
    void writeLevelsWonByWaiting() {
        const std::string level =
            levelText("back_1", 1, 3, 1, allFloor,
                      {{.x = 0,
                        .y = 0,
                        .tipo = kindSpawner,
                        .par1 = dirRight,
                        .par2 = colourRed,
                        .par3 = 300},
                       {.x = 2, .y = 0, .tipo = kindBase, .par1 = colourRed}});
        writeLevel(1, level);
        writeLevel(2, level);
        std::string script;
        const int now = platform::scriptFrameNumber();
        for (int frame = now + 3; frame < now + 6000; frame += 5) {
            script += std::to_string(frame) + " mouse 320 285\n" + std::to_string(frame) +
                      " click left\n";
        }
        platform::setScript(platform::parseScript(script).commands);
    }

    void playUntilLevel(int level, int frameLimit) {
        for (int frame = 0; frame < frameLimit && currentLevel < level; ++frame) {
            quietly([] { runMainLoopPass(); });
        }
    }
};

TEST_F(GameResetTest, AResetAtOnceGivesTheProgramStart) {
    resetGameState();
    EXPECT_EQ(fullDump(), programStartDump());
}

TEST_F(GameResetTest, AResetAfterAPlayedLevelGivesTheProgramStart) {
    writeLevelsWonByWaiting();
    // Where the display set-up puts the boxes' centre.
    screenCenterX = 320;
    screenCenterY = 240;
    quietly([] { startGameAtLevel(1); });
    playUntilLevel(2, 4000);
    ASSERT_EQ(currentLevel, 2) << "level 1 was not won";
    for (int frame = 0; frame < 200; ++frame) quietly([] { runMainLoopPass(); });
    const std::string played = fullDump();
    EXPECT_NE(played, programStartDump());
    resetGameState();
    EXPECT_EQ(fullDump(), programStartDump());
}

}  // namespace
