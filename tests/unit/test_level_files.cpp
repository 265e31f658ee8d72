// The world file and the level files: the numeric-line rule, the map and its
// extents, the records handed to the creators, and damaged files.
#include <algorithm>
#include <climits>

#include "level/level_model.h"
#include "level/level_numbers.h"
#include "level/level_settings.h"
#include "level/line_cursor.h"
#include "level/numeric_line.h"
#include "level_test_support.h"
#include "platform/image.h"
#include "play/level_own_settings.h"
#include "play/play_update.h"
#include "play/switch_actions.h"

namespace {

// Adds the files a level refers to on top of the base fixture, which writes and loads the levels
// and gathers the records handed to the creators in created.
class LevelFilesTest : public LevelTest {
protected:
    void addTilePicture(const std::string& name) {
        makeFolder("gfx");
        // A blank sheet of 512 by 512 pixels, room for eight by eight tiles of 64. The assertion
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(platform::savePixmapPng(platform::createPixmap(64 * 8, 64 * 8),
                                            path("gfx/" + name + ".png")));
    }

    void copyFixture(const std::string& name, int n) {
        std::filesystem::create_directories(folder_ / "maps");
        // copy_file throws if the target exists, so a test can use a number n only once.
        std::filesystem::copy_file(std::string(ZORVINKS_FIXTURES) + "/levels/" + name,
                                   path("maps/" + std::to_string(n) + ".map"));
    }

    // Counts whole lines that match exactly; captureLog has to be on before the load whose lines
    // are counted.
    int countLogged(const std::string& line) {
        std::vector<std::string> lines = loggedLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST(NumericLine, ReadsLikeTheCLibrary) {
    // Reading skips leading blanks, takes one sign and stops at the first character that is not a
    // digit: "3.9" gives 3 and "- 5" gives 0. Leading zeros do not mean octal, and values too
    // large for an int stop at INT_MAX or INT_MIN.
    struct Case {
        const char* line;
        int value;
    };
    const Case cases[] = {
        {"12", 12},
        {"  \t7", 7},
        {"-7x", -7},
        {"+3", 3},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"0012", 12},
        {"3.9", 3},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(numericLine(c.line), c.value) << '"' << c.line << '"';
}

TEST(LineCursor, DropsCarriageReturnsAndGivesZerosPastTheEnd) {
    // The CR inside "1\r2" goes as well, which joins the digits to 12. The last line has no line
    // feed and still counts as a line.
    LineCursor lines("name\r\n4\r\n1\r2\n-3");
    EXPECT_EQ(lines.nextText(), "name");
    EXPECT_EQ(lines.nextNumber(), 4);
    EXPECT_EQ(lines.nextNumber(), 12);
    EXPECT_EQ(lines.nextNumber(), -3);
    EXPECT_TRUE(lines.atEnd());
    // Reading past the end is allowed and may be repeated; a file cut short therefore reads as
    // zeros and empty texts.
    EXPECT_EQ(lines.nextNumber(), 0);
    EXPECT_EQ(lines.nextText(), "");
}

TEST_F(LevelFilesTest, WorldFileSetsTheRangeAndMendsAZeroSpare) {
    captureLog();
    // The lines are the high end, the low end and the spare, in that order; only the spare of 0 is
    // replaced, by 1.
    writeFile("maps/world.wld", "40\r\n3\r\n0\r\n");
    quietly([] { loadWorldFile(); });
    EXPECT_EQ(completedRangeHigh, 40);
    EXPECT_EQ(completedRangeLow, 3);
    EXPECT_EQ(worldFileSpare, 1);
    EXPECT_EQ(countLogged("File WLD loaded and processed"), 1);
}

TEST_F(LevelFilesTest, MissingWorldFileKeepsTheDefaults) {
    captureLog();
    quietly([] { loadWorldFile(); });
    EXPECT_EQ(completedRangeHigh, 1);
    EXPECT_EQ(completedRangeLow, 0);
    EXPECT_EQ(worldFileSpare, 1);
    EXPECT_EQ(countLogged("No file WLD"), 1);
}

TEST_F(LevelFilesTest, MissingLevelFileIsTheEndOfTheGame) {
    captureLog();
    // Any value but 0 would do: it shows that the scroll is put back even when no level is found.
    scrollX = -128;
    EXPECT_EQ(load(7), -1);
    EXPECT_EQ(scrollX, 0);
    EXPECT_EQ(countLogged("Load Level: 7"), 1);
    EXPECT_EQ(countLogged("Map file error: maps/7.map Doesn't exist!"), 1);
}

// The game ends where the level files end; the world file's first number
// (here 3, as an old world file might say) no longer cuts it short, and a
// gap below a present level is a level that went missing, not the end.
TEST_F(LevelFilesTest, TheGameEndsWhereTheLevelFilesEnd) {
    writeFile("maps/world.wld", "3\r\n3\r\n1\r\n");
    quietly([] { loadWorldFile(); });
    // Level 3 is left out on purpose. It fails to load, but 4 and 5 lie above it, so the game goes
    // on; above 6 there is nothing, so the game ends there.
    for (int n : {1, 2, 4, 5}) copyFixture("small.map", n);
    writeFile("maps/07.map", "");  // not a level's name: never asked for
    writeFile("maps/9x.map", "");
    struct Case {
        int level;
        bool ends;
    };
    const Case cases[] = {{3, false}, {4, false}, {6, true}, {7, true}, {90, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const int result = load(c.level);
        // Both the number and the load result are needed: level 4 loads and so cannot be the end,
        // while 3 and 6 both fail and differ only in what lies above them.
        EXPECT_EQ(levelEndsTheGame(c.level, result), c.ends);
    }
    EXPECT_EQ(levelNumberOfFile("12.map"), 12);
    EXPECT_EQ(levelNumberOfFile("0.map"), 0);
    // A number too large for an int is no level name at all here, unlike in numericLine, which
    // would cut it to INT_MAX.
    EXPECT_EQ(levelNumberOfFile("99999999999.map"), -1);
    EXPECT_EQ(levelNumberOfFile("-3.map"), -1);
}

TEST_F(LevelFilesTest, SmallLevelLoadsIntoExactContainers) {
    addTilePicture("tiles_a");
    copyFixture("small.map", 1);
    floorCellCount = 2;  // the reset before a load zeroes it; the loader only adds

    ASSERT_EQ(load(1), 0);

    EXPECT_EQ(currentTileset, "tiles_a");
    EXPECT_EQ(mapLayers, 2);
    EXPECT_EQ(mapWidth, 3);
    EXPECT_EQ(mapHeight, 2);
    // Indexed by layer, then column, then row, so each inner pair is one column read from top to
    // bottom.
    const int icona[2][3][2] = {{{1, 1}, {2, 0}, {0, 0}}, {{0, 0}, {0, 0}, {5, 0}}};
    for (int l = 0; l < 2; ++l) {
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 2; ++y) {
                EXPECT_EQ(levelMap.at(x, y, l).icona, icona[l][x][y]) << l << x << y;
                // Just one cell has a type of its own: layer 0, column 0, row 1.
                EXPECT_EQ(levelMap.at(x, y, l).tipo, l == 0 && x == 0 && y == 1 ? 1 : 0);
            }
        }
    }
    // The farthest tile is on layer 1, column 2.
    EXPECT_EQ(mapPixelWidth, 192);
    // The lowest tile is in row 1, so the height is (1 + 1) * 64 = 128; the width follows in the
    // same way from column 2.
    EXPECT_EQ(mapPixelHeight, 128);
    EXPECT_EQ(mapNeedsScroll, 0);
    // Layer 0 has three cells with a tile, added to the 2 set above. The tile on layer 1 does not
    // count as floor.
    EXPECT_EQ(floorCellCount, 2 + 3);
    EXPECT_EQ(walkerCap, 150);

    // The unknown kind 42 is handed on (and skipped by the creators); its
    // action was read past, so the switch after it reads its own two.
    ASSERT_EQ(created.size(), 6u);
    const int kinds[] = {1, 2, 42, 4, 8, 5};
    // The creators get the records in file order, which the checks by index below depend on.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(created[i].tipo, kinds[i]);
    EXPECT_EQ(created[0].par1, 5);  // direction 0 releases in random directions
    EXPECT_EQ(created[0].par2, 1);
    EXPECT_EQ(created[0].par3, 1000);
    EXPECT_EQ(created[1].par1, 1);
    ASSERT_EQ(created[3].azioni.size(), 2u);
    EXPECT_EQ(created[3].azioni[0].tipo, 1);
    EXPECT_EQ(created[3].azioni[0].par[0], 1);
    EXPECT_EQ(created[3].azioni[1].tipo, 0);  // its target (9, 9) is off the map
    EXPECT_EQ(created[4].valore, 3);          // a bonus is of the kind its par1 says
    EXPECT_EQ(created[4].par1, 3);
    EXPECT_TRUE(created[1].azioni.empty());
}

TEST_F(LevelFilesTest, TilePictureReloadsOnlyWhenTheNameChanges) {
    addTilePicture("tiles_a");
    addTilePicture("back_1");
    const std::vector<RecordLines> none;
    writeLevel(1, levelText("tiles_a", 1, 2, 2, allFloor, none));
    writeLevel(2, levelText("tiles_a", 1, 2, 2, allFloor, none));
    writeLevel(3, levelText("back_1", 1, 2, 2, allFloor, none));
    captureLog();

    load(1);
    platform::ImageHandle first = imgTiles;
    load(2);
    // Levels 1 and 2 name the same strip, so the second load keeps the very same handle and logs
    // no change.
    EXPECT_EQ(imgTiles, first);
    EXPECT_EQ(countLogged("Changing tileset: [tiles_a]"), 1);
    EXPECT_EQ(countLogged("Tileset changed!"), 1);
    load(3);
    // Going back to tiles_a loads it again, as only the current strip is kept: two changes to
    // tiles_a and one to back_1 make three.
    load(1);
    EXPECT_EQ(countLogged("Changing tileset: [back_1]"), 1);
    EXPECT_EQ(countLogged("Changing tileset: [tiles_a]"), 2);
    EXPECT_EQ(countLogged("Tileset changed!"), 3);
    EXPECT_NE(imgTiles, first);
    EXPECT_EQ(currentTileset, "tiles_a");
}

// The tileset name comes from the level file: a picture outside gfx/ is
// never loaded, even when one is there.
TEST_F(LevelFilesTest, TilesetNamesThatLeaveTheFolderAreRefused) {
    addTilePicture("tiles_a");
    // Has to come before the next call, which creates only gfx itself. The pictures really exist,
    // so a refusal below is due to the name and not to a missing file.
    makeFolder("gfx/sub");
    addTilePicture("sub/tiles_b");
    addTilePicture("../tiles_c");
    writeLevel(1, levelText("tiles_a", 1, 2, 2, allFloor, {}));
    load(1);
    const platform::ImageHandle strip = imgTiles;
    captureLog();
    // A subfolder, a step up, the parent folder itself and a name with a control character. The
    // level still loads with the strip of level 1, and each name logs one warning, which gives the
    // 4 below.
    for (const std::string name : {"sub/tiles_b", "../tiles_c", "..", "tiles\x1b_a"}) {
        writeLevel(2, levelText(name, 1, 2, 2, allFloor, {}));
        EXPECT_EQ(load(2), 0) << name;
        EXPECT_EQ(imgTiles, strip) << name;
        EXPECT_EQ(currentTileset, "tiles_a") << name;
    }
    EXPECT_EQ(countLogged("Map file warning: tileset refused, not a plain file name"), 4);
}

TEST_F(LevelFilesTest, MissingTilePictureKeepsTheStripWeHave) {
    addTilePicture("tiles_a");
    writeLevel(1, levelText("tiles_a", 1, 2, 2, allFloor, {}));
    writeLevel(2, levelText("nowhere", 1, 2, 2, allFloor, {}));
    load(1);
    platform::ImageHandle strip = imgTiles;
    EXPECT_EQ(load(2), 0);
    EXPECT_EQ(imgTiles, strip);
    // The name stays with the picture it belongs to; if it changed to "nowhere", a later level
    // using tiles_a would look like a change of strip.
    EXPECT_EQ(currentTileset, "tiles_a");
}

TEST_F(LevelFilesTest, ExtentsComeFromTheFarthestTileOnAnyLayer) {
    // A tile in column x makes the level (x + 1) * 64 pixels wide, whatever width the file states:
    // tile 19 in a map of 30 columns gives 1280. Up to 640 by 448 pixels need no scrolling, and a
    // map without tiles counts as one cell.
    struct Case {
        int width, height, tileX, tileY, tileLayer;
        int pixelWidth, pixelHeight, needsScroll;
    };
    const Case cases[] = {
        {10, 7, 9, 6, 0, 640, 448, 0},    // ten columns by seven rows fit
        {11, 7, 10, 0, 0, 704, 64, 1},    // an eleventh column scrolls
        {10, 8, 0, 7, 0, 64, 512, 1},     // an eighth row scrolls
        {30, 4, 19, 3, 1, 1280, 256, 1},  // last ten columns empty; tile on layer 1
        {5, 5, -1, -1, 0, 64, 64, 0},     // no tile at all
    };
    for (const Case& c : cases) {
        // Puts tile 3 in one cell and nothing elsewhere; the -1 row matches no cell and so leaves
        // the map empty.
        auto only = [&c](int x, int y, int l) {
            return x == c.tileX && y == c.tileY && l == c.tileLayer ? 3 : 0;
        };
        writeLevel(1, levelText("back_1", 2, c.width, c.height, only, {}));
        // The loader adds to this count, so without the reset the rows would pile up.
        floorCellCount = 0;
        ASSERT_EQ(load(1), 0);
        EXPECT_EQ(mapPixelWidth, c.pixelWidth) << c.width << "x" << c.height;
        EXPECT_EQ(mapPixelHeight, c.pixelHeight) << c.width << "x" << c.height;
        EXPECT_EQ(mapNeedsScroll, c.needsScroll) << c.width << "x" << c.height;
        // Only layer 0 is floor, so the row with its tile on layer 1 counts none.
        EXPECT_EQ(floorCellCount, c.tileLayer == 0 && c.tileX >= 0 ? 1 : 0);
    }
}

TEST_F(LevelFilesTest, NoRecordsGivesTilesOnly) {
    writeLevel(1, levelText("back_1", 1, 4, 3, allFloor, {}));
    ASSERT_EQ(load(1), 0);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(entityList.size(), 0);
    // Four by three cells, all of them floor.
    EXPECT_EQ(floorCellCount, 12);
    EXPECT_EQ(walkerCap, 0);
}

TEST_F(LevelFilesTest, OnlySwitchesKeepTheirActions) {
    // Eight numbers make an action: the first is its type, the fourth and fifth are the target
    // cell for a type that aims at one.
    const std::vector<int> action = {1, 0, 0, 1, 1, 0, 0, 0};
    writeLevel(1, levelText("back_1", 1, 3, 3, allFloor,
                            {{.x = 1, .y = 1, .tipo = 5, .actions = {action, action}},
                             {.x = 2, .y = 2, .tipo = 4, .actions = {action}}}));
    ASSERT_EQ(load(1), 0);
    ASSERT_EQ(created.size(), 2u);
    // The two actions of kind 5 are dropped but must still be read past, or the next record would
    // start inside them; its x of 2 below shows that the reading stayed in step.
    EXPECT_TRUE(created[0].azioni.empty());
    EXPECT_EQ(created[1].azioni.size(), 1u);
    EXPECT_EQ(created[1].x, 2);
}

// Records the loader must not hand on: off the map, or with codes the play
// rules would look up past the end of a table.
TEST_F(LevelFilesTest, RecordsTheRulesCannotHoldAreSkipped) {
    // The map is three by three, so cells run from 0 to 2 and y = 3 is already outside. Colour 4
    // passes and 5 does not. For kind 7 the checks depend on par1: with 50 any place will do, with
    // 0 the facing is checked. An unknown kind is dropped only for lying off the map; on it, the
    // record is handed on.
    struct Case {
        const char* what;
        RecordLines record;
        bool created;
    };
    const Case cases[] = {
        {"spawner in the map", {.x = 1, .y = 1, .tipo = 1, .par1 = 2, .par2 = 4}, true},
        {"spawner left of the map", {.x = -1, .y = 1, .tipo = 1}, false},
        {"spawner below the map", {.x = 1, .y = 3, .tipo = 1}, false},
        {"spawner direction 6", {.x = 1, .y = 1, .tipo = 1, .par1 = 6}, false},
        {"spawner colour 5", {.x = 1, .y = 1, .tipo = 1, .par1 = 1, .par2 = 5}, false},
        {"base colour -1", {.x = 1, .y = 1, .tipo = 2, .par1 = -1}, false},
        {"teleporter into the map", {.x = 0, .y = 0, .tipo = 3, .par1 = 2, .par2 = 2}, true},
        {"teleporter out of the map", {.x = 0, .y = 0, .tipo = 3, .par1 = 3, .par2 = 0}, false},
        {"colour changer colour 9", {.x = 0, .y = 0, .tipo = 6, .par1 = 9}, false},
        {"pointer facing 7", {.x = 0, .y = 0, .tipo = 7, .par1 = 0, .par2 = 7}, false},
        {"drifter anywhere", {.x = 500, .y = -9, .tipo = 7, .par1 = 50}, true},
        {"unknown kind off the map", {.x = 99, .y = 99, .tipo = 77}, false},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so that the size below counts the records of this load alone.
        created.clear();
        writeLevel(1, levelText("back_1", 1, 3, 3, allFloor, {c.record}));
        ASSERT_EQ(load(1), 0) << c.what;
        EXPECT_EQ(created.size(), c.created ? 1u : 0u) << c.what;
    }
}

TEST_F(LevelFilesTest, SwitchActionsAimingOffTheMapAreEmptied) {
    // Which numbers are checked depends on the type. Type 14 has a second cell in its sixth and
    // seventh numbers, so (2, 2) passes and (2, -1) does not. Types 9 and 99 are kept with 77, 77,
    // as those numbers are not checked as a cell for them.
    struct Case {
        std::vector<int> action;
        bool kept;
    };
    const Case cases[] = {
        {{1, 0, 0, 2, 2, 0, 0, 0}, true},       {{2, 0, 0, 3, 0, 0, 0, 0}, false},
        {{4, 0, 0, 1, 1, 7, 0, 0}, false},      {{14, 0, 0, 1, 1, 2, 2, 1}, true},
        {{14, 0, 0, 1, 1, 2, -1, 1}, false},    {{16, 0, 0, -1, 0, 1, 0, 0}, false},
        {{11, 0, 0, 50, 50, 101, 0, 0}, false}, {{13, 0, 0, 100000, 0, 0, 0, 0}, false},
        {{9, 0, 0, 77, 77, 0, 0, 0}, true},     {{99, 0, 0, 77, 77, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        created.clear();
        writeLevel(1, levelText("back_1", 1, 3, 3, allFloor,
                                {{.x = 1, .y = 1, .tipo = 4, .actions = {c.action}}}));
        ASSERT_EQ(load(1), 0);
        ASSERT_EQ(created.size(), 1u);
        // A refused action keeps its place in the list and only its type becomes 0, so the switch
        // itself and the number of its actions are unchanged.
        EXPECT_EQ(created[0].azioni[0].tipo, c.kept ? c.action[0] : 0) << "action " << c.action[0];
    }
}

// Damaged and hostile files: each is read or refused, never a crash, a hang
// or an allocation beyond the limits (the sanitizer build checks this).
TEST_F(LevelFilesTest, DamagedFilesAreReadOrRefused) {
    // The strip name and one more number; the rows below go on with layers, width and height, then
    // the cells and the records.
    const std::string header = "back_1\n0\n";
    // One floor cell, one record of a switch, up to its action count.
    const std::string oneCellOneSwitch =
        header + "1\n1\n1\n0\n1\n1\n" + "0\n0\n0\n0\n4\n" + "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";
    struct Case {
        const char* what;
        std::string text;
        bool refused;
    };
    // Sizes and counts beyond the limits refuse the file, but running out of lines does not, since
    // the missing numbers read as 0. The overflowing width is read as INT_MAX and refused for
    // that. 8 * 1024 * 1024 is 8388608 cells, refused for the product. A count of 100000 records
    // passes although the file ends after two more lines, and negative record and action counts
    // pass as well.
    const Case cases[] = {
        {"empty file", "", false},
        {"name only", "back_1", false},
        {"negative width", header + "1\n-3\n4\n", true},
        {"negative layers", header + "-1\n3\n4\n", true},
        {"huge height", header + "1\n4\n2147483647\n", true},
        {"overflowing width", header + "1\n99999999999999\n4\n", true},
        {"too many cells", header + "8\n1024\n1024\n", true},
        {"zero layers", header + "0\n5\n5\n1\n1\n1\n0\n0\n1\n", false},
        {"truncated cells", header + "2\n30\n30\n0\n1\n0\n", false},
        {"non-numeric lines", header + "x\n2\ntwo\n0\n1\n0\nfloor\nN\n", false},
        {"huge entity count", header + "1\n1\n1\n0\n1\n2147483647\n", true},
        {"entity count past the end", header + "1\n1\n1\n0\n1\n100000\n0\n0\n", false},
        {"negative entity count", header + "1\n1\n1\n0\n1\n-5\n", false},
        {"huge action count", oneCellOneSwitch + "2000000000\n", true},
        {"action count past the end", oneCellOneSwitch + "9000\n1\n", false},
        {"negative action count", oneCellOneSwitch + "-4\n", false},
        {"only line feeds", std::string(5000, '\n'), false},
        {"binary junk", std::string("\0\xff\x01\r\r\n\x80-", 9), false},
    };
    for (const Case& c : cases) {
        created.clear();
        writeLevel(1, c.text);
        captureLog();
        // The row's name is added to each check, since the whole table runs through one loop.
        ASSERT_EQ(load(1), c.refused ? levelBroken : levelLoaded) << c.what;
        bool refusedLine = false;
        for (const std::string& line : loggedLines()) {
            // rfind with position 0 tests only the start of the line, as the reason that follows
            // differs from row to row.
            if (line.rfind("Map file error: maps/1.map", 0) == 0) refusedLine = true;
        }
        EXPECT_EQ(refusedLine, c.refused) << c.what;
        // A refused file must leave nothing half built: no cells, no records and a width of 0.
        if (c.refused) {
            EXPECT_TRUE(levelMap.empty()) << c.what;
            EXPECT_TRUE(created.empty()) << c.what;
            EXPECT_EQ(mapWidth, 0) << c.what;
        }
        // The next row starts with a fresh log; otherwise a refusal logged here would be found
        // again there.
        std::filesystem::remove(path("captured_log.txt"));
    }
}

TEST_F(LevelFilesTest, ALevelFileTooLargeToBeRealIsNotRead) {
    writeLevel(1, "back_1\n0\n1\n1\n1\n");
    // Grown to 33554433 bytes, one more than 32 MiB. The text at the start is a proper small
    // level, so only the size can be the reason for the refusal.
    std::filesystem::resize_file(path("maps/1.map"), (32LL << 20) + 1);
    captureLog();
    EXPECT_EQ(load(1), levelBroken);
    EXPECT_TRUE(levelMap.empty());
    bool refusedLine = false;
    for (const std::string& line : loggedLines()) {
        if (line.rfind("Map file error: maps/1.map too large", 0) == 0) refusedLine = true;
    }
    EXPECT_TRUE(refusedLine);
}

TEST_F(LevelFilesTest, ARefusedLevelLeavesTheTilesetAlone) {
    // The -1 layers refuse the file after its strip name "other" has been read, so the name must
    // not be taken over before the sizes are checked.
    writeLevel(1, "other\n0\n-1\n1\n1\n");
    EXPECT_EQ(load(1), levelBroken);
    EXPECT_EQ(currentTileset, "back_1");
    // The extents fall back to one cell, the same as for a map without tiles.
    EXPECT_EQ(mapPixelWidth, 64);
    EXPECT_EQ(mapNeedsScroll, 0);
}

}  // namespace

namespace {

// A player's level carries its own settings in a record no creator knows:
// the loader reads them, the level deals its own start hand and shows its
// hint once, and a level without the record leaves nothing of them behind.
TEST_F(LevelFilesTest, ALevelsOwnSettingsTravelInARecordOfTheirOwn) {
    struct Hint {
        std::string text;
        int x, y;
    };
    std::vector<Hint> hints;
    // Stands in for the hint window and notes each call. It writes to the local hints by
    // reference, so it has to be removed before this test returns.
    setSwitchModals([&](const std::string& text, int x, int y) { hints.push_back({text, x, y}); },
                    nullptr);
    const RecordLines spawner{.x = 1, .y = 1, .tipo = 1, .par1 = 2, .par2 = 1, .par3 = 3000};
    // The usual fields carry other things here: par1 the rules level, par2 the world, par3 the
    // start hand with one command per digit, the sixth line the hint, and x and y the cell the
    // hint points at.
    const RecordLines settings{.x = 2,
                               .y = 1,
                               .tipo = kindLevelSettings,
                               .par1 = 30,
                               .par2 = 4,
                               .par3 = 5129,
                               .sixth = "Go right|then\tdown"};
    writeLevel(1, levelText("back_1", 1, 3, 3, allFloor, {spawner, settings}));
    writeLevel(2, levelText("back_1", 1, 3, 3, allFloor, {spawner}));

    ASSERT_EQ(load(1), 0);
    const LevelSettings& own = loadedLevelSettings();
    EXPECT_TRUE(own.present);
    EXPECT_EQ(own.rulesLevel, 30);
    EXPECT_EQ(own.world, 4);
    // The tab is removed without a space in its place; the bar stays as it is.
    EXPECT_EQ(own.hint, "Go right|thendown");
    // One spawner from two records: the settings record creates nothing in the level.
    EXPECT_EQ(spawnerList.size(), 1);
    // 9 names no command and is passed over; the hand is all the bar holds.
    std::string dealt;
    for (const CommandPtr& command : commandQueue) {
        dealt += std::to_string(command->tipo);
        EXPECT_EQ(command->valore, commandPermanent);
    }
    EXPECT_EQ(dealt, "512");
    showPendingLevelHint();
    EXPECT_TRUE(hints.empty());  // a frame of the level first
    // This second call shows the hint; the third must not show it again.
    showPendingLevelHint();
    showPendingLevelHint();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].text, "Go right|thendown");
    // The cell (2, 1) of the record in pixels, moved by the current scroll.
    EXPECT_EQ(hints[0].x, 2 * 64 + scrollX);
    EXPECT_EQ(hints[0].y, 1 * 64 + scrollY);

    // Needed before the next load, so that the hand, the spawners and the hint of level 1 are not
    // mixed with those of level 2.
    resetLevelState();
    ASSERT_EQ(load(2), 0);
    EXPECT_FALSE(loadedLevelSettings().present);
    showPendingLevelHint();
    showPendingLevelHint();
    EXPECT_EQ(hints.size(), 1u);

    // A hand named far off the map points at the nearest cell of it.
    RecordLines farAway = settings;
    // Unlike a spawner off the map, this record is kept. The column is held at 2 and the row at 0
    // before the step to pixels, as 2147483647 * 64 would overflow an int.
    farAway.x = 2147483647;
    farAway.y = -2147483647;
    writeLevel(3, levelText("back_1", 1, 3, 3, allFloor, {spawner, farAway}));
    resetLevelState();
    ASSERT_EQ(load(3), 0);
    showPendingLevelHint();
    showPendingLevelHint();
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[1].x, 2 * 64 + scrollX);
    EXPECT_EQ(hints[1].y, 0 + scrollY);
    // Takes the callback away while the hints it refers to still exist.
    setSwitchModals(nullptr, nullptr);
}

TEST(LevelSettings, HintsAreKeptOnOneTidyLine) {
    // One byte short of the limit, so of "xyz" only the x fits, and of two accented letters only
    // the first.
    const std::string longHint(maxHintBytes - 1, 'a');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Go left|then up", "Go left|then up"},
        {"tab\there\r", "tabhere"},
        {"\x7f", ""},
        {longHint + "xyz", longHint + "x"},
        // Latin-1 (in octal), one byte a letter: accented letters are kept
        // as they are, the control codes between DEL and the no-break space go.
        {"Br\374cke \351t\351", "Br\374cke \351t\351"},
        {"a\200\205\237b\240\377", "ab\240\377"},
        {longHint + "\xe9\xe8", longHint + "\xe9"},
    };
    // The bytes from octal 200 to 237 go as control codes, while 240 and above stay:
    // "a\200\205\237b\240\377" keeps four of its seven bytes less one, that is a, b, \240 and
    // \377.
    for (const auto& [text, kept] : cases) EXPECT_EQ(tidyHint(text), kept) << text;
}

TEST(LevelSettings, AStartHandListsCommandsAsDigits) {
    EXPECT_EQ(startCommands(0), "");
    EXPECT_EQ(startCommands(1234), "1234");
    // The sign is ignored, and 9, 0 and 6 name no command, which leaves only the 5.
    EXPECT_EQ(startCommands(-5906), "5");
    EXPECT_EQ(startHandOf("5512"), 5512);
    // Nine digits fit an int whatever they are, ten may not, so the last two of these eleven are
    // dropped.
    EXPECT_EQ(startHandOf("12345123451"), 123451234);  // nine at most
    EXPECT_EQ(startCommands(startHandOf("4321")), "4321");
}

}  // namespace
