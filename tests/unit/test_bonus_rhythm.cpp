// The bonus games follow levels 5, 10, 15, ... whichever way the player came
// into the game: a profile chosen on the player screen, the last profile
// loaded at start-up, or a game started straight at a level.
#include <functional>
#include <string>
#include <vector>

#include "app/launch.h"
#include "app/play_frame.h"
#include "app/startup.h"
#include "screen_script_support.h"
#include "screens/profile_screen.h"
#include "screens/profiles.h"

namespace {

class BonusRhythmTest : public ScreenScriptTest {
protected:
    // A player "ANN" who stands at `level`, saved as the game saves a profile.
    void savePlayerAt(int level) {
        makeFolder("user");
        langName = "english";
        currentLevel = level;
        saveProfile("ANN");
        currentLevel = 1;
        levelsSinceBonusGame = 0;
        bonusGameToggle = 0;
    }

    void addLevel(int number) {
        makeFolder("maps");
        std::filesystem::copy_file(std::string(ZORVINKS_FIXTURES) + "/levels/small.map",
                                   path("maps/" + std::to_string(number) + ".map"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Plays on from the current level as advanceToNextLevel counts: the
    // level after which the first bonus game comes, and which game it is.
    static std::pair<int, BonusGame> firstBonusGame() {
        for (int level = currentLevel; level < currentLevel + 2 * levelsPerBonusGame; ++level) {
            const BonusGame game = takeBonusGameTurn();
            if (game != BonusGame::None) return {level, game};
        }
        return {0, BonusGame::None};
    }
};

TEST_F(BonusRhythmTest, TheFirstBonusGameFollowsTheNextFifthLevelOnEveryWayIn) {
    // The first row of the player list: x 250..378 from y 130.
    const std::vector<std::string> chooseFirstRow = {"+2 mouse 300 146", "+2 click left"};
    const std::vector<std::pair<const char*, std::function<void(int)>>> ways = {
        {"chosen on the player screen",
         [&](int level) {
             savePlayerAt(level);
             schedule(chooseFirstRow);
             quietly([] { runProfileScreen(); });
         }},
        {"the last player, loaded at start-up",
         [&](int level) {
             savePlayerAt(level);
             writeFile("user/game.cfg", "ANN\r\nenglish\r\n");
             addLevel(level);
             LaunchOptions options;
             quietly([&] { runStartUp(options, 0); });
         }},
        {"--level N",
         [&](int level) {
             addLevel(level);
             LaunchOptions options;
             quietly([&] {
                 runStartUp(options, level);
                 startGameAtLevel(level);
             });
         }},
    };
    struct Case {
        int level;
        int bonusAfter;
    };
    const std::vector<Case> cases = {{1, 5}, {4, 5}, {5, 5}, {6, 10}, {10, 10}, {13, 15}};
    for (const auto& [way, enter] : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way) + ", level " + std::to_string(c.level));
            enter(c.level);
            ASSERT_EQ(currentLevel, c.level);
            bonusGameToggle = 0;
            const auto [after, game] = firstBonusGame();
            EXPECT_EQ(after, c.bonusAfter);
            EXPECT_EQ(game, BonusGame::Memory);
        }
    }
}

}  // namespace
