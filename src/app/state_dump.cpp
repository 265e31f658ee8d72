/*
 * Turns the game's current globals into one JSON text, which start-up hooks to the "state" script
 * verb. writeStateJson opens the root object and passes the same JsonWriter to each helper, which
 * appends its keys at that point, so the order of the calls is the order of the output. Each
 * helper closes what it opens, or the keys after it would land inside the wrong object.
 */
#include "app/state_dump.h"

#include "app/custom_play.h"
#include "app/demonstration.h"
#include "app/fast_forward.h"
#include "app/run_outcome.h"
#include "bonus/bonus_state.h"
#include "editor/editor_state_dump.h"
#include "effects/particles.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "platform/clock.h"
#include "play/goals.h"
#include "play/play_state.h"
#include "screens/screen_state_dump.h"
#include "shell/game_state.h"
#include "shell/json_writer.h"

namespace {

// Every goal is written, active or not, so an entry's place in the array is its index in goals.
// Read with activeGoalCount it shows the test testLevelCompletion makes: with a count of 2, two
// entries whose completato is 1 complete the level.
void writeGoals(JsonWriter& json) {
    json.beginArray("goals");
    for (const Tlimit& goal : goals) {
        json.beginObject();
        json.field("valore", goal.valore);
        json.field("attivo", goal.attivo);
        json.field("completato", goal.completato);
        json.endObject();
    }
    json.endArray();
}

void writeCommands(JsonWriter& json) {
    json.beginArray("commandQueue");
    // An empty slot is written as 0 instead of being skipped, so positions match the queue: tipo
    // 5, an empty slot and tipo 7 give [5,0,7].
    for (const CommandPtr& command : commandQueue) json.value(command ? command->tipo : 0);
    json.endArray();
    if (heldCommand) {
        json.field("heldCommand", heldCommand->tipo);
    } else {
        // The key is present even with nothing held, so a reader tests for null and not for a
        // missing key.
        json.nullField("heldCommand");
    }
}

// Counts by tipo in a single walk over entityList, and writes a kind with no entities as 0.
void writeEntityCounts(JsonWriter& json) {
    int spawners = 0, bases = 0, teleporters = 0, switches = 0, accelerators = 0;
    int colourChangers = 0, creatures = 0, bonuses = 0, walkers = 0, placedCommands = 0;
    for (const EntityPtr& entity : entityList) {
        switch (entity->tipo) {
            case kindSpawner:
                ++spawners;
                break;
            case kindBase:
                ++bases;
                break;
            case kindTeleporter:
                ++teleporters;
                break;
            case kindSwitch:
                ++switches;
                break;
            case kindAccelerator:
                ++accelerators;
                break;
            case kindColourChanger:
                ++colourChangers;
                break;
            case kindCreature:
                ++creatures;
                break;
            case kindBonus:
                ++bonuses;
                break;
            case kindWalker:
                ++walkers;
                break;
            case kindPlacedCommand:
                ++placedCommands;
                break;
            // Other kinds get no counter of their own but still count in "total", which can
            // therefore exceed the sum: three walkers, one base and one entity of another kind
            // give 5.
            default:
                break;
        }
    }
    json.beginObject("entities");
    json.field("total", entityList.size());
    json.field("spawners", spawners);
    json.field("bases", bases);
    json.field("teleporters", teleporters);
    json.field("switches", switches);
    json.field("accelerators", accelerators);
    json.field("colourChangers", colourChangers);
    json.field("creatures", creatures);
    json.field("bonuses", bonuses);
    json.field("walkers", walkers);
    json.field("placedCommands", placedCommands);
    json.endObject();
}

// The demonstration's progress, so a script can follow it.
void writeDemonstration(JsonWriter& json) {
    // Taken once, so the done and total figures belong to the same reading.
    const DemoProgress progress = demonstrationProgress();
    json.beginObject("demo");
    json.field("running", demonstrationRunning() ? 1 : 0);
    json.field("placementsDone", progress.done);
    json.field("placementsTotal", progress.total);
    // An empty string here means the outcome is None.
    json.field("lastOutcome", runOutcomeWord(lastDemonstrationOutcome()));
    json.endObject();
}

}  // namespace

std::string writeStateJson() {
    JsonWriter json;
    json.beginObject();
    json.field("gameState", gameState);
    json.field("currentLevel", currentLevel);
    json.field("lives", lives);
    json.field("score", score);
    json.field("speedBonuses", speedBonuses);
    // Yes-or-no answers go out as 1 or 0, like the int flags around them.
    json.field("fastForward", fastForwardOn() ? 1 : 0);
    json.field("gameCompleted", gameCompleted);
    json.field("levelComplete", levelComplete);
    json.field("walkerTarget", walkerTarget);
    json.field("goalStartCredit", goalStartCredit);
    json.field("activeGoalCount", activeGoalCount);
    writeGoals(json);
    json.field("walkersInPlay", walkersInPlay);
    json.field("walkersSpawned", walkersSpawned);
    json.field("walkersLost", walkersLost);
    json.field("walkersArrived", walkersArrived);
    // Set when a level is completed, so during play it is an earlier level's time in milliseconds,
    // not the running one's.
    json.field("lastLevelTime", lastLevelTime);
    writeCommands(json);
    json.field("scrollX", scrollX);
    json.field("scrollY", scrollY);
    json.field("mapWidth", mapWidth);
    json.field("mapHeight", mapHeight);
    writeEntityCounts(json);
    json.field("particles", particleCount());
    json.field("currentWorld", currentWorld);
    json.field("levelInWorld", levelInWorld);
    json.field("levelsSinceBonusGame", levelsSinceBonusGame);
    // takeBonusGameTurn flips this before choosing, so 0 means the memory game is due next and 1
    // the catch game.
    json.field("bonusGameToggle", bonusGameToggle);
    json.field("refillInterval", refillInterval);
    json.field("darknessOn", darknessOn);
    json.field("fullScreen", fullScreen);
    json.field("screenWidth", screenWidth);
    json.field("screenHeight", screenHeight);
    json.field("userName", userName);
    writeScreenState(json);
    writeDemonstration(json);
    json.field("customRun", customPlayRunning() ? 1 : 0);
    json.field("lastCustomOutcome", runOutcomeWord(lastCustomOutcome()));
    writeEditorState(json);
    // In milliseconds, so two dumps can be set apart in time: 12000 and then 12500 are half a
    // second apart.
    json.field("clock", platform::millisecs());
    writeBonusGameState(json);
    json.endObject();
    // Read only after the root object is closed, as the text would otherwise lack its last brace.
    return json.text();
}
