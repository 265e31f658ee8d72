// The state dump of scripted runs.
#include "app/state_dump.h"
#include "effects/particles.h"
#include "level/level_codes.h"
#include "play/goals.h"
#include "play/play_state.h"
#include "shell_test_support.h"

namespace {

// Fills the game's globals, has writeStateJson turn them into one JSON string and searches that
// string for the expected pieces. Apart from the goals list, which is compared as a whole, the
// order of the entries does not matter to the checks. The fixture adds nothing to ShellTest, whose
// set-up provides the start values that the first test reads.
class StateDumpTest : public ShellTest {};

// Compares plain text without parsing JSON, so the expected pieces must match the dump's spacing
// exactly, with no blank after a colon.
bool has(const std::string& json, const std::string& part) {
    return json.find(part) != std::string::npos;
}

TEST_F(StateDumpTest, StartValues) {
    std::string json = writeStateJson();
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
    // An empty heldCommand is written as null, not as a code. For the clock only the key is
    // checked, because its value depends on the run.
    for (const char* part :
         {"\"gameState\":3", "\"currentLevel\":1", "\"lives\":3", "\"score\":0",
          "\"speedBonuses\":3", "\"gameCompleted\":0", "\"levelComplete\":0", "\"walkerTarget\":0",
          "\"goalStartCredit\":0", "\"commandQueue\":[]", "\"heldCommand\":null", "\"scrollX\":0",
          "\"scrollY\":0", "\"particles\":0", "\"clock\":"}) {
        EXPECT_TRUE(has(json, part)) << part << " in " << json;
    }
    // All five goals are written even when none is active.
    EXPECT_TRUE(has(json,
                    "\"goals\":[{\"valore\":0,\"attivo\":0,\"completato\":0},"
                    "{\"valore\":0,\"attivo\":0,\"completato\":0},"
                    "{\"valore\":0,\"attivo\":0,\"completato\":0},"
                    "{\"valore\":0,\"attivo\":0,\"completato\":0},"
                    "{\"valore\":0,\"attivo\":0,\"completato\":0}]"))
        << json;
}

TEST_F(StateDumpTest, LevelContents) {
    // A queued command appears as its tipo alone, in queue order.
    for (int code : {1, 4, 5}) {
        auto command = std::make_shared<tavailCommand>();
        command->tipo = code;
        commandQueue.push_back(command);
    }
    heldCommand = std::make_shared<tavailCommand>();
    heldCommand->tipo = 2;
    // The kinds occur 1, 2, 3 and 1 times, which adds up to the total of 7; most mixed-up counters
    // would show.
    for (int kind :
         {kindSpawner, kindBase, kindBase, kindWalker, kindWalker, kindWalker, kindPlacedCommand}) {
        auto entity = std::make_shared<tentity>();
        entity->tipo = kind;
        entity->ogg_link = entityList.pushBack(entity);
    }
    goals[2] = Tlimit{-1, 1, 0};
    // These counters are dumped as they stand and not derived from the list: 4 walkers in play,
    // though the list holds 3.
    walkersInPlay = 4;
    walkersSpawned = 5;
    walkersLost = 1;
    scrollX = -64;
    std::string json = writeStateJson();
    for (const char* part :
         {"\"commandQueue\":[1,4,5]", "\"heldCommand\":2", "\"total\":7", "\"spawners\":1",
          "\"bases\":2", "\"walkers\":3", "\"placedCommands\":1",
          "{\"valore\":-1,\"attivo\":1,\"completato\":0}", "\"scrollX\":-64", "\"walkersInPlay\":4",
          "\"walkersSpawned\":5", "\"walkersLost\":1"}) {
        EXPECT_TRUE(has(json, part)) << part << " in " << json;
    }
    // Put back by hand so that the values do not reach later tests.
    walkersInPlay = walkersSpawned = walkersLost = 0;
}

// Names are Latin-1 bytes; the dump stays valid JSON.
TEST_F(StateDumpTest, TextIsEscaped) {
    userName = "Jos\xE9 \"Pep\" \\";
    std::string json = writeStateJson();
    EXPECT_TRUE(has(json, R"("userName":"Jos\u00e9 \"Pep\" \\")")) << json;
}

}  // namespace
