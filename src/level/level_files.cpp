#include "level/level_files.h"

#include <string>

#include "level/custom_level.h"
#include "level/level_codes.h"
#include "level/level_limits.h"
#include "level/level_model.h"
#include "level/level_numbers.h"
#include "level/level_parse.h"
#include "level/level_record_checks.h"
#include "level/level_settings.h"
#include "level/line_cursor.h"
#include "platform/file.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/memory_figures.h"

int completedRangeHigh;
int completedRangeLow;
int worldFileSpare;
std::string currentTileset;

namespace {

LevelRecordWatcher recordWatcher;
LevelEntityCreator entityCreator;
bool worldRead;

constexpr int tileFlags = 7;  // masked, filtered, mipmapped
// A damaged file could name thousands of bad records; the log shows the
// first few and then how many more there were.
constexpr int recordProblemsLogged = 10;

// A picture that cannot be loaded keeps the strip we have, so the level can
// still be drawn (with the wrong tiles rather than none).
void switchTileset(const std::string& name) {
    // The name comes from the level file and becomes a path under gfx/.
    if (!platform::isPlainFileName(name)) {
        logLine("Map file warning: tileset refused, not a plain file name");
        return;
    }
    logLine("Changing tileset: [" + name + "]");
    platform::ImageHandle strip = loadStripLogged("gfx/" + name + ".png", cellPixels, cellPixels, 0,
                                                  tileFrameCount, tileFlags);
    if (!strip) return;
    imgTiles = std::move(strip);
    collectGarbage();
    currentTileset = name;
    logLine("Tileset changed!");
}

void setMapExtents(int farthestX, int farthestY) {
    mapPixelWidth = farthestX * cellPixels + cellPixels;
    mapPixelHeight = farthestY * cellPixels + cellPixels;
    mapNeedsScroll = (mapPixelWidth > 640 || mapPixelHeight > 480) ? 1 : 0;
}

void takeMap(ParsedLevel& level) {
    levelMap = std::move(level.grid);
    // The grid is empty when any side is 0; the sizes follow it, so no loop
    // over mapWidth x mapHeight ever reaches a cell that is not there.
    mapLayers = levelMap.layers();
    mapWidth = levelMap.width();
    mapHeight = levelMap.height();
    setMapExtents(level.farthestX, level.farthestY);
    floorCellCount += level.floorCells;
}

// A spawner told to release in no direction releases in random ones; a
// bonus is of the kind its par1 says.
void applyLoaderRules(tentity& record) {
    if (record.tipo == kindSpawner && record.par1 == dirNone) record.par1 = dirRandom;
    if (record.tipo == kindBonus) record.valore = record.par1;
}

void createFromRecord(tentity& record) {
    applyLoaderRules(record);
    if (recordWatcher) recordWatcher(record);
    if (entityCreator) entityCreator(record);
}

class ProblemLog {
public:
    void record(const tentity& entity, const std::string& problem) {
        if (++count_ > recordProblemsLogged) return;
        logLine("Map file warning: entity kind " + std::to_string(entity.tipo) + " at (" +
                std::to_string(entity.x) + ", " + std::to_string(entity.y) +
                ") skipped: " + problem);
    }
    void emptiedActions(const tentity& entity, int emptied) {
        if (++count_ > recordProblemsLogged) return;
        logLine("Map file warning: switch at (" + std::to_string(entity.x) + ", " +
                std::to_string(entity.y) + ") has " + std::to_string(emptied) +
                " actions off the map, emptied");
    }
    void summarise() const {
        if (count_ > recordProblemsLogged) {
            logLine("Map file warning: " + std::to_string(count_ - recordProblemsLogged) +
                    " more entity problems");
        }
    }

private:
    int count_ = 0;
};

void createEntities(std::vector<tentity>& records) {
    ProblemLog problems;
    for (tentity& record : records) {
        std::string problem = recordProblem(record);
        if (!problem.empty()) {
            problems.record(record, problem);
            continue;
        }
        if (int emptied = emptyUnsafeActions(record); emptied > 0) {
            problems.emptiedActions(record, emptied);
        }
        createFromRecord(record);
    }
    problems.summarise();
}

// A level that was not loaded leaves no map behind; the callers never let it
// be played.
void leaveEmptyLevel() {
    setLoadedLevelSettings({});
    levelMap.clear();
    mapLayers = mapWidth = mapHeight = 0;
    setMapExtents(0, 0);
}

// Empty when the file was read into bytes; otherwise why not. The data files
// are only read, so a read-only installation works; the size is checked
// before anything is read.
std::string readDataFile(const std::string& path, std::string& bytes) {
    const platform::ReadCheck check =
        platform::readWholeFileChecked(path, maxLevelFileBytes, bytes);
    if (check.missing()) return "missing";
    return check.reason;
}

}  // namespace

void loadWorldFile() {
    std::string bytes;
    std::string problem = readDataFile("maps/world.wld", bytes);
    if (problem == "missing") {
        logLine("No file WLD");
        return;
    }
    if (!problem.empty()) {
        logProblem("World file error: maps/world.wld " + problem);
        return;
    }
    LineCursor lines(bytes);
    completedRangeHigh = lines.nextNumber();
    completedRangeLow = lines.nextNumber();
    worldFileSpare = lines.nextNumber();
    if (worldFileSpare == 0) worldFileSpare = 1;
    worldRead = true;
    logLine("File WLD loaded and processed");
}

bool worldFileRead() { return worldRead; }

void showTileset(const std::string& name) {
    if (name != currentTileset) switchTileset(name);
}

int loadPlayableLevel(int n) {
    const int result = loadLevel(n);
    if (result != levelLoaded || activeGoalCount > 0) return result;
    logProblem("Map file error: " + levelPath(n) + " has no goal, level not played");
    return levelBroken;
}

std::string levelPath(int n) {
    if (customLevelActive()) return customLevelPath();
    return "maps/" + std::to_string(n) + ".map";
}

// The levels end where the files end: a missing file with none numbered
// above it is the end of the game; with one above it, it is a level that
// went missing, which the caller treats as broken.
bool levelEndsTheGame(int n, int loadResult) {
    return loadResult == levelMissing && highestLevelFileNumber() <= n;
}

int loadLevel(int n) {
    scrollX = 0;
    const std::string path = levelPath(n);
    logLine("Load Level: " + std::to_string(n));

    std::string bytes;
    std::string problem;
    if (customLevelActive()) {
        bytes = customLevelText();
    } else {
        problem = readDataFile(path, bytes);
    }
    if (problem == "missing") {
        logLine("Map file error: " + path + " Doesn't exist!");
        return levelMissing;
    }
    ParsedLevel level;
    if (problem.empty()) problem = parseLevel(bytes, level);
    if (!problem.empty()) {
        logProblem("Map file error: " + path + " " + problem + ", level not loaded");
        leaveEmptyLevel();
        return levelBroken;
    }

    if (level.tileset != currentTileset) switchTileset(level.tileset);
    takeMap(level);
    setLoadedLevelSettings(level.settings);
    createEntities(level.records);
    return levelLoaded;
}

void watchLevelRecords(LevelRecordWatcher watcher) { recordWatcher = std::move(watcher); }

void setLevelEntityCreator(LevelEntityCreator creator) { entityCreator = std::move(creator); }

void resetLevelFiles() {
    recordWatcher = nullptr;
    setLoadedLevelSettings({});
    completedRangeHigh = 1;
    completedRangeLow = 0;
    worldFileSpare = 1;
    worldRead = false;
    currentTileset = "back_1";
}
