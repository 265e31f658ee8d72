#pragma once
// A headless game for the level and play tests: the shell test set-up (the
// whole game at its start values), a writer for level files, and a
// recorder of the records the loader hands to the creators.
#include <string>
#include <vector>

#include "effects/particles.h"
#include "level/level_files.h"
#include "play/goals.h"
#include "play/play_state.h"
#include "shell_test_support.h"

// One entity record of a level file, with its actions (8 values each).
struct RecordLines {
    int x = 0, y = 0, tipo = 0, valore = 0, par1 = 0, par2 = 0, par3 = 0;
    std::vector<std::vector<int>> actions{};
    std::string sixth = "0";  // icona's line; a settings record's hint
};

// The text of a level file: the header, every cell (layer, then x, then y),
// the records. cellIcona gives the tile of each cell; the paint marks are 0.
template <class CellIcona>
std::string levelText(const std::string& tileset, int layers, int width, int height,
                      CellIcona cellIcona, const std::vector<RecordLines>& records) {
    std::string text = tileset + "\r\n0\r\n" + std::to_string(layers) + "\r\n" +
                       std::to_string(width) + "\r\n" + std::to_string(height) + "\r\n";
    auto line = [&text](int value) { text += std::to_string(value) + "\r\n"; };
    for (int l = 0; l < layers; ++l) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                line(0);
                line(cellIcona(x, y, l));
            }
        }
    }
    line(static_cast<int>(records.size()));
    for (const RecordLines& r : records) {
        for (int value : {r.x, r.y, 0, 0, r.tipo}) line(value);
        text += r.sixth + "\r\n";
        for (int value : {1, r.valore, 0, r.par1, r.par2, r.par3, 0, 0, 0,
                          static_cast<int>(r.actions.size())}) {
            line(value);
        }
        for (const std::vector<int>& action : r.actions) {
            for (int value : action) line(value);
        }
    }
    return text;
}

inline int allFloor(int, int, int layer) { return layer == 0 ? 1 : 0; }

class LevelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        watchLevelRecords([this](const tentity& record) { created.push_back(record); });
    }

    void writeLevel(int n, const std::string& text) {
        writeFile("maps/" + std::to_string(n) + ".map", text);
    }

    // Loads with the console echo of the log kept out of the test report.
    int load(int n) {
        int result = 0;
        quietly([&] { result = loadLevel(n); });
        return result;
    }

    std::vector<tentity> created;  // records handed to the creators, in order
};
