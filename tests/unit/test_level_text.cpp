// The level file's one reader and writer, shared by the game's loader and the
// editor: every value of a record comes back as it went out, whatever it is,
// and the loader plays from the same values; the limits hold for both.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "level/level_codes.h"
#include "level/level_limits.h"
#include "level/level_parse.h"
#include "level/level_record.h"
#include "level/level_settings.h"
#include "level/level_text.h"

namespace {

// Two layers of a 2 x 3 map, every cell a different pair of values.
LevelFile smallMap() {
    LevelFile level;
    level.tileset = "back_ice";
    level.spare = -7;
    level.layers = 2;
    level.width = 2;
    level.height = 3;
    for (int i = 0; i < 12; ++i) level.cells.push_back({i * 5, i % 2});
    return level;
}

tazione action(int tipo, int x, int y, std::array<int, 5> par) {
    tazione a;
    a.tipo = tipo;
    a.x = x;
    a.y = y;
    a.par = par;
    return a;
}

// Each of the fifteen values set apart from the others, so a value read into
// its neighbour's field shows.
LevelRecord everyField(int tipo, int first) {
    LevelRecord r;
    int next = first;
    for (int* field : {&r.x, &r.y, &r.dx, &r.dy, &r.icona, &r.speed, &r.valore, &r.comando, &r.par1,
                       &r.par2, &r.par3, &r.timer, &r.duration, &r.maxDuration}) {
        *field = next++;
    }
    r.tipo = tipo;
    return r;
}

LevelRecord withEvery(int tipo, int value) {
    LevelRecord r;
    for (int* field : {&r.x, &r.y, &r.dx, &r.dy, &r.icona, &r.speed, &r.valore, &r.comando, &r.par1,
                       &r.par2, &r.par3, &r.timer, &r.duration, &r.maxDuration}) {
        *field = value;
    }
    r.tipo = tipo;
    return r;
}

// A level of empty records, each carrying `actions` actions.
std::string recordsWithActions(int tipo, int records, int actions) {
    LevelFile level = smallMap();
    LevelRecord r;
    r.tipo = tipo;
    r.azioni.assign(static_cast<std::size_t>(actions), action(actionBridge, 0, 0, {1, 1, 0, 0, 0}));
    level.entities.assign(static_cast<std::size_t>(records), r);
    return writeLevelText(level);
}

}  // namespace

TEST(LevelText, EveryRecordComesBackAsItWasAndTheLoaderPlaysTheSameValues) {
    LevelRecord aSwitch = everyField(kindSwitch, 10);
    aSwitch.azioni = {action(actionBridge, 1, 2, {3, 4, 5, 6, 7}),
                      action(INT_MIN, INT_MAX, -1, {INT_MAX, INT_MIN, 0, -2, 2})};
    LevelRecord baseWithActions = everyField(kindBase, 30);
    baseWithActions.azioni = {action(actionDarkness, 9, 8, {7, 6, 5, 4, 3})};
    // A settings record's sixth line holds its hint, so it has no icona.
    LevelRecord settings = everyField(kindLevelSettings, 50);
    settings.icona = 0;
    settings.text = "Go right|then down \xe8 \xff";
    LevelRecord longestHint = everyField(kindLevelSettings, 70);
    longestHint.icona = 0;
    longestHint.text = std::string(maxHintBytes, 'W');
    struct Case {
        const char* what;
        LevelRecord record;
    };
    const Case cases[] = {
        {"a switch and its actions", aSwitch},
        {"a base keeps actions it does not play", baseWithActions},
        {"every value the largest", withEvery(INT_MAX, INT_MAX)},
        {"every value the smallest", withEvery(INT_MIN, INT_MIN)},
        {"a kind no rule knows", withEvery(-1, -1)},
        {"a settings record and its hint", settings},
        {"the longest hint kept", longestHint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFile level = smallMap();
        level.entities = {everyField(kindSpawner, 90), c.record};
        const std::string text = writeLevelText(level);
        LevelFile read;
        ASSERT_EQ(readLevelText(text, read), "");
        EXPECT_TRUE(read == level);
        EXPECT_EQ(writeLevelText(read), text);

        ParsedLevel parsed;
        ASSERT_EQ(parseLevel(text, parsed), "");
        ASSERT_EQ(parsed.records.size(), 2u);
        const tentity& played = parsed.records[1];
        const LevelRecord& r = c.record;
        const std::vector<int> asPlayed = {
            played.x,     played.y,     played.dx,     played.dy,       played.tipo,
            played.icona, played.speed, played.valore, played.comando,  played.par1,
            played.par2,  played.par3,  played.timer,  played.duration, played.maxDuration};
        const std::vector<int> asWritten = {r.x,     r.y,     r.dx,     r.dy,       r.tipo,
                                            r.icona, r.speed, r.valore, r.comando,  r.par1,
                                            r.par2,  r.par3,  r.timer,  r.duration, r.maxDuration};
        EXPECT_EQ(asPlayed, asWritten);
        // Only a switch plays its actions.
        EXPECT_EQ(played.azioni, r.tipo == kindSwitch ? r.azioni : std::vector<tazione>{});
        EXPECT_EQ(parsed.settings.present, r.tipo == kindLevelSettings);
        if (r.tipo == kindLevelSettings) {
            EXPECT_EQ(parsed.settings.hint, r.text);
        }
        EXPECT_EQ(parsed.grid.at(1, 2, 1).icona, level.cell(1, 2, 1).icona);
    }
}

// The editor opens what the game plays and refuses what it refuses.
TEST(LevelText, TheLimitsOfRecordsAndActionsHoldForEveryReader) {
    const int switchesToTheLimit = maxActionsPerLevel / maxActionsPerRecord;
    struct Case {
        const char* what;
        std::string text;
        std::string problem;
        std::size_t records;
    };
    const Case cases[] = {
        {"a switch with the most actions", recordsWithActions(kindSwitch, 1, maxActionsPerRecord),
         "", 1},
        {"a switch with one action more",
         recordsWithActions(kindSwitch, 1, maxActionsPerRecord + 1), "too many actions", 0},
        {"switches with the most actions a level holds",
         recordsWithActions(kindSwitch, switchesToTheLimit, maxActionsPerRecord), "",
         static_cast<std::size_t>(switchesToTheLimit)},
        {"switches with one action more",
         recordsWithActions(kindSwitch, switchesToTheLimit + 1, maxActionsPerRecord),
         "too many actions", 0},
        // Actions no rule plays do not count against the level.
        {"bases with as many actions",
         recordsWithActions(kindBase, switchesToTheLimit + 1, maxActionsPerRecord), "",
         static_cast<std::size_t>(switchesToTheLimit + 1)},
        {"a negative record count", "back_1\r\n0\r\n1\r\n1\r\n1\r\n0\r\n1\r\n-5\r\n", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFile level;
        EXPECT_EQ(readLevelText(c.text, level), c.problem);
        ParsedLevel parsed;
        EXPECT_EQ(parseLevel(c.text, parsed), c.problem);
        if (c.problem.empty()) {
            EXPECT_EQ(level.entities.size(), c.records);
            EXPECT_EQ(parsed.records.size(), c.records);
        }
    }
}
