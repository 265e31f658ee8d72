#include "editor/shown_values.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "editor/editor_texts.h"
#include "shell/world_scenery.h"

namespace {

// The tile picture of each world, in the worlds' order; the meadow's is the
// one every level had before worlds had their own.
constexpr std::array<std::string_view, kWorldCount> worldTilesets = {
    "back_1",     "back_desert", "back_ice",     "back_forest", "back_lava",
    "back_beach", "back_night",  "back_crystal", "back_sky"};

constexpr int msPerSecond = 1000;

// The text with its first "{mark}" replaced by the value.
std::string filledIn(std::string text, const std::string& mark, const std::string& value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

std::string cellName(int x, int y) {
    return filledIn(filledIn(editorText("cell_name"), "{x}", std::to_string(x)), "{y}",
                    std::to_string(y));
}

std::string secondsText(int ms) {
    // In whole milliseconds, so no rounding of a double can show 2.4999 s.
    const long long value = ms;
    std::string text = value < 0 ? "-" : "";
    const long long magnitude = std::llabs(value);
    text += std::to_string(magnitude / msPerSecond);
    std::string fraction = std::to_string(magnitude % msPerSecond + msPerSecond).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += editorText("decimal_mark") + fraction;
    return text + " s";
}

int tilesetWorld(const std::string& tileset) {
    const auto at = std::find(worldTilesets.begin(), worldTilesets.end(), tileset);
    return at == worldTilesets.end() ? -1 : static_cast<int>(at - worldTilesets.begin());
}

std::string tilesetName(const std::string& tileset) {
    const int world = tilesetWorld(tileset);
    if (world < 0) return editorText("set_tiles") + ": " + tileset;
    return editorText("floor_" + std::to_string(world));
}

std::vector<std::string> inWorldOrder(std::vector<std::string> tilesets) {
    // Unknown pictures (-1) would come first: they go after the worlds'.
    const auto rank = [](const std::string& name) {
        const int world = tilesetWorld(name);
        return world < 0 ? static_cast<int>(worldTilesets.size()) : world;
    };
    std::stable_sort(tilesets.begin(), tilesets.end(),
                     [&](const std::string& a, const std::string& b) {
                         if (rank(a) != rank(b)) return rank(a) < rank(b);
                         return a < b;
                     });
    return tilesets;
}
