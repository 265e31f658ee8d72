/*
 * Puts the running bonus game into the JSON dump by reading it through the pointers that the two
 * games publish while they run. Both kinds write an object under the same key, told apart by
 * "kind", and share the cell fields. Nothing here changes the game.
 */
#include "bonus/bonus_state.h"

#include "bonus/catch_game.h"
#include "bonus/memory_game.h"
#include "platform/clock.h"
#include "shell/json_writer.h"

namespace {

// Adds its fields to the object the caller has already opened, so it must run between beginObject
// and endObject.
void writeCell(JsonWriter& json, int column, int row, float x, float y, int value) {
    json.field("column", column);
    json.field("row", row);
    json.field("x", static_cast<int>(x));
    json.field("y", static_cast<int>(y));
    json.field("value", value);
}

void writeMemory(JsonWriter& json, const MemoryGame& game) {
    json.beginObject("bonusGame");
    json.field("kind", std::string("memory"));
    json.field("gridSize", game.gridSize);
    json.field("previewing", game.previewing ? 1 : 0);
    json.field("pairs", game.pairs);
    json.field("attempts", game.attempts);
    // startTime is set only after the preview, so until then the full limit is reported, matching
    // the full bar on screen. The later value is not clamped and drops below 0 once time has run
    // out.
    const int remaining = game.previewing
                              ? memoryTimeLimitMs
                              : game.startTime + memoryTimeLimitMs - platform::millisecs();
    json.field("remainingMs", remaining);
    json.beginArray("cards");
    for (const MemoryCard& card : game.cards) {
        json.beginObject();
        writeCell(json, card.column, card.row, card.x, card.y, card.value);
        json.field("faceUp", card.faceUp);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

void writeCatch(JsonWriter& json, const CatchGame& game) {
    json.beginObject("bonusGame");
    json.field("kind", std::string("catch"));
    json.field("gridSize", game.gridSize);
    json.field("target", game.target);
    json.field("hits", game.hits);
    json.field("targetsSpawned", game.targetsSpawned);
    json.field("remainingMs", game.startTime + catchTimeLimitMs - platform::millisecs());
    json.beginArray("symbols");
    for (const CatchSymbol& symbol : game.symbols) {
        json.beginObject();
        writeCell(json, symbol.column, symbol.row, symbol.x, symbol.y, symbol.value);
        json.field("alive", symbol.alive);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

}  // namespace

// Each game clears its pointer before returning, so at most one of these writes the key.
void writeBonusGameState(JsonWriter& json) {
    if (const MemoryGame* memory = runningMemoryGame()) writeMemory(json, *memory);
    if (const CatchGame* game = runningCatchGame()) writeCatch(json, *game);
}
