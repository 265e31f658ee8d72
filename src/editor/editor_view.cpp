#include "editor/editor_view.h"

#include <algorithm>

#include "editor/action_settings.h"
#include "editor/editor_session.h"
#include "editor/editor_texts.h"
#include "editor/entity_chips.h"
#include "editor/level_settings_chips.h"
#include "editor/panel_box.h"
#include "editor/replace_question.h"
#include "editor/shown_values.h"
#include "level/level_codes.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "play/colour_pieces.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/screen_layout.h"
#include "shell/text_drawing.h"

namespace {

// Frames of the sprite strips, as the play code draws each kind.
constexpr int changerFrame = 10;  // imgCommands
constexpr int spriteInset = 12;   // creatures stand 12 px into their cell
constexpr int snapperFrame = 17;
constexpr int trapdoorFrame = 24;
constexpr int hazardFrameBase = 31;
constexpr int wandererFrame = 40;
constexpr int drifterFrame = 32;
constexpr int ornamentFrame = 36;
constexpr float drifterAlpha = 0.6f;
constexpr float drifterScale = 0.5f;
constexpr int pointerFramesPerFacing = 4;
constexpr int changerColourFrameBase = 16;  // imgPlayer2: + colour * 8
constexpr int changerColourFrames = 8;
constexpr int changerOffsetX = 18;
constexpr int changerOffsetY = 10;
constexpr int helpLeft = 8;
constexpr int pointingHandFrame = 2;  // imgHand, as the hint scroll draws it
constexpr float upperTileAlpha = 0.75f;
constexpr int backdropFrames = 4;
constexpr int backdropFrame = 2;
constexpr float holeShade = 0.55f;
constexpr float iconScale = 0.5f;
constexpr int outline = 2;
// The grid is only a guide for counting cells: faint enough that the tiles
// under it still read as the play field shows them.
constexpr float gridAlpha = 0.14f;
// The hovered cell's name at the right end of the help line, this far clear
// of the help.
constexpr int helpRight = 632;
constexpr int helpGap = 12;

float screenX(int cellX) { return static_cast<float>(cellX * cellPixels + editor.scrollX); }
float screenY(int cellY) { return static_cast<float>(cellY * cellPixels + editor.scrollY); }

// The cells the field shows, whatever the size of the level: drawing only
// these keeps a frame as quick on the largest map as on a small one. The
// cells just left of and above the view count too: a creature's sprite
// reaches a little into the next cell.
struct VisibleCells {
    int left = 0;
    int top = 0;
    int right = -1;  // inclusive
    int bottom = -1;

    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

VisibleCells visibleCells() {
    const EditLevel& level = editor.level;
    VisibleCells cells;
    cells.left = std::max(0, -editor.scrollX / cellPixels - 1);
    cells.top = std::max(0, -editor.scrollY / cellPixels - 1);
    cells.right = std::min(level.width - 1, (screenWidth - editor.scrollX) / cellPixels);
    cells.bottom = std::min(level.height - 1, (editorFieldBottom - editor.scrollY) / cellPixels);
    return cells;
}

void drawTiles(int layer) {
    const EditLevel& level = editor.level;
    if (layer >= level.layers) return;
    const VisibleCells shown = visibleCells();
    for (int x = shown.left; x <= shown.right; ++x) {
        for (int y = shown.top; y <= shown.bottom; ++y) {
            const int frame = level.cell(x, y, layer).icona;
            if (frame != tileNoFloor) platform::drawImage(imgTiles, screenX(x), screenY(y), frame);
        }
    }
}

int creatureFrame(const LevelRecord& e) {
    switch (e.par1) {
        case creaturePointer:
            return (std::max(e.par2, 1) - 1) * pointerFramesPerFacing;
        case creatureSnapper:
            return snapperFrame;
        case creatureTrapdoor:
            return trapdoorFrame;
        case creatureHazard:
        case creatureGlyph:
            return hazardFrameBase + e.par2;
        case creatureDrifter:
            return drifterFrame;
        case creatureOrnament:
            return ornamentFrame;
        default:
            return wandererFrame;
    }
}

// A drifter, which the game puts above the top row wherever it likes, is
// only a small faint mark at the top of the cell it was placed on.
void drawCreature(const LevelRecord& e, float x, float y, float s) {
    if (e.par1 != creatureDrifter) {
        platform::drawImage(imgEnemies, x + spriteInset * s, y + spriteInset * s, creatureFrame(e));
        return;
    }
    platform::setAlpha(drifterAlpha);
    platform::setScale(s * drifterScale, s * drifterScale);
    platform::drawImage(imgEnemies, x + cellPixels / 4 * s, y, creatureFrame(e));
    platform::setScale(s, s);
    platform::setAlpha(1.0f);
}

// At (x, y) on the screen; s scales the offsets along with the sprites
// (the palette's icons are drawn at half size).
void drawEntityAt(const LevelRecord& e, float x, float y, float s) {
    switch (e.tipo) {
        case kindSpawner:
            drawSpawnerPiece(x, y, e.par1, e.par2, s);
            break;
        case kindBase:
            drawBasePiece(x, y, e.par1, s);
            break;
        case kindTeleporter:
            platform::drawImage(imgTeleporter, x, y, 0);
            break;
        case kindSwitch:
            platform::drawImage(imgCommands, x, y, switchIconUnused);
            break;
        case kindAccelerator:
            platform::drawImage(imgAccelerator, x, y, 0);
            break;
        case kindColourChanger:
            platform::drawImage(imgCommands, x, y, changerFrame);
            platform::drawImage(imgPlayer2, x + changerOffsetX * s, y + changerOffsetY * s,
                                e.par1 * changerColourFrames + changerColourFrameBase);
            break;
        case kindCreature:
            drawCreature(e, x, y, s);
            break;
        case kindBonus:
            platform::drawImage(imgBonus, x + cellPixels / 2 * s, y + cellPixels / 2 * s, e.par1);
            break;
        default:
            platform::setColor(200, 200, 200);
            frameRect(x + 8, y + 8, cellPixels - 16, cellPixels - 16, outline);
            platform::setColor(255, 255, 255);
            break;
    }
}

// Entities and cells a file puts off the map are not drawn (the checks name
// them); their pixel positions could not even be counted. Nor are those
// outside the field's view.
void drawEntity(const LevelRecord& e, const VisibleCells& shown) {
    if (e.tipo == kindLevelSettings) return;  // its hand is drawn over everything
    if (shown.contains(e.x, e.y)) drawEntityAt(e, screenX(e.x), screenY(e.y), 1.0f);
}

// Where the level's hint will point, as the hint scroll draws its hand.
void drawHintHand() {
    const LevelSettings settings = levelSettingsOf(editor.level);
    if (settings.hint.empty() || !editor.level.inside(settings.handX, settings.handY)) return;
    platform::setColor(255, 255, 255);
    platform::drawImage(imgHand, screenX(settings.handX), screenY(settings.handY),
                        pointingHandFrame);
}

void drawCellFrame(int cellX, int cellY, int r, int g, int b) {
    if (!visibleCells().contains(cellX, cellY)) return;
    platform::setColor(r, g, b);
    frameRect(screenX(cellX), screenY(cellY), cellPixels, cellPixels, outline);
    platform::setColor(255, 255, 255);
}

// A line between every two cells the field shows, so a cell a check names
// can be counted to on the field as well as found with the pointer.
void drawGrid(const VisibleCells& shown) {
    const EditLevel& level = editor.level;
    const float top = screenY(shown.top);
    const float height = static_cast<float>((shown.bottom - shown.top + 1) * cellPixels);
    const float left = screenX(shown.left);
    const float width = static_cast<float>((shown.right - shown.left + 1) * cellPixels);
    platform::setColor(255, 255, 255);
    platform::setAlpha(gridAlpha);
    for (int x = std::max(shown.left, 1); x <= shown.right && x < level.width; ++x) {
        platform::drawRect(screenX(x), top, 1, height);
    }
    for (int y = std::max(shown.top, 1); y <= shown.bottom && y < level.height; ++y) {
        platform::drawRect(left, screenY(y), width, 1);
    }
    platform::setAlpha(1.0f);
}

// The lists' pattern, darkened over the field so holes read as empty.
void drawBackdrop() {
    static const platform::ImageHandle backdrop =
        platform::loadStrip("gfx/sfondo.png", cellPixels, cellPixels, 0, backdropFrames, -1);
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::tileImage(backdrop, 0, 0, backdropFrame);
    platform::setColor(0, 0, 0);
    platform::setAlpha(holeShade);
    platform::drawRect(0, 0, static_cast<float>(screenWidth), editorFieldBottom);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
}

// The cell the shown action of a switch acts on, and the destination of a
// teleporter it puts down.
void drawActionCells(const LevelRecord& aSwitch) {
    const int shown = shownAction();
    if (shown >= static_cast<int>(aSwitch.azioni.size())) return;
    const tazione& action = aSwitch.azioni[static_cast<std::size_t>(shown)];
    for (Setting setting : actionSettings(action.tipo)) {
        if (setting == Setting::ActionCell || setting == Setting::HandCell) {
            drawCellFrame(action.par[0], action.par[1], 0, 255, 255);
        }
        if (setting == Setting::Destination) {
            drawCellFrame(action.par[2], action.par[3], 255, 0, 255);
        }
    }
}

void drawField() {
    drawBackdrop();
    platform::setBlend(platform::BlendMode::Alpha);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    drawTiles(floorLayer);
    const VisibleCells shown = visibleCells();
    for (const LevelRecord& e : editor.level.entities) drawEntity(e, shown);
    platform::setAlpha(upperTileAlpha);
    drawTiles(upperLayer);
    platform::setAlpha(1.0f);
    drawGrid(shown);
    drawHintHand();
    // The map's edge, so empty cells at the border can still be found.
    platform::setColor(255, 255, 255);
    platform::setAlpha(0.5f);
    frameRect(screenX(0), screenY(0), static_cast<float>(editor.level.width * cellPixels),
              static_cast<float>(editor.level.height * cellPixels), 1);
    platform::setAlpha(1.0f);
    if (editor.selected >= 0) {
        const LevelRecord& e = editor.level.entities[static_cast<std::size_t>(editor.selected)];
        drawCellFrame(e.x, e.y, 255, 255, 0);
        // Where it sends walkers, or what its shown action changes.
        if (e.tipo == kindTeleporter) drawCellFrame(e.par1, e.par2, 0, 255, 255);
        if (e.tipo == kindSwitch) drawActionCells(e);
    }
    for (const LevelProblem& problem : editor.problems) {
        if (shown.contains(problem.x, problem.y)) drawCellFrame(problem.x, problem.y, 255, 40, 40);
    }
    int cx = 0;
    int cy = 0;
    if (fieldCellAt(platform::pointerX(), platform::pointerY(), cx, cy)) {
        platform::setAlpha(0.6f);
        drawCellFrame(cx, cy, 255, 255, 255);
        platform::setAlpha(1.0f);
    }
}

}  // namespace

namespace {

bool pointerIn(float x, float y, float w, float h) {
    const int px = platform::pointerX();
    const int py = platform::pointerY();
    return px >= x && px < x + w && py >= y && py < y + h;
}

void drawToolIcon(Tool tool, float x, float y) {
    const ToolState& t = editor.tools;
    platform::setScale(iconScale, iconScale);
    switch (tool) {
        case Tool::Floor:
            platform::drawImage(imgTiles, x, y, t.floorFrame);
            break;
        case Tool::Upper:
            platform::drawImage(imgTiles, x, y, t.upperFrame);
            break;
        case Tool::Hole:
            platform::setScale(1, 1);
            platform::setColor(10, 10, 10);
            platform::drawRect(x + 4, y + 4, toolIcon - 8, toolIcon - 8);
            platform::setColor(255, 255, 255);
            break;
        default: {
            ToolState state = t;
            state.tool = tool;
            drawEntityAt(newObject(state, 0, 0), x, y, iconScale);
            break;
        }
    }
    platform::setScale(1, 1);
}

void drawPalette() {
    for (int i = 0; i < toolCount; ++i) {
        const float x = static_cast<float>(toolsLeft + i * toolPitch);
        const float y = static_cast<float>(toolsTop);
        const bool current = static_cast<int>(editor.tools.tool) == i;
        drawPanelBox(x - 1, y - 2, toolIcon + 2, toolIcon + 4, current);
        drawToolIcon(static_cast<Tool>(i), x, y);
        if (current) {
            platform::setColor(255, 255, 0);
            frameRect(x - 1, y - 2, toolIcon + 2, toolIcon + 4, outline);
            platform::setColor(255, 255, 255);
        }
    }
}

void drawButtons() {
    const char* keys[] = {"btn_play", "btn_save", "btn_leave"};
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(buttonsLeft + i * buttonPitch);
        const float y = static_cast<float>(buttonsTop);
        drawPanelBox(x, y, buttonWidth, buttonHeight, pointerIn(x, y, buttonWidth, buttonHeight));
        const std::string& label = editorText(keys[i]);
        drawText(label, x + (buttonWidth - platform::textWidth(label)) / 2.0f, y + 7, 0, 1);
    }
    if (editor.name.empty()) return;
    const bool lit = pointerIn(saveAsLeft, saveAsTop, saveAsWidth, saveAsHeight);
    drawPanelBox(saveAsLeft, saveAsTop, saveAsWidth, saveAsHeight, lit);
    const std::string& label = editorText("btn_save_as");
    drawText(label, saveAsLeft + (saveAsWidth - platform::textWidth(label)) / 2.0f, saveAsTop + 3,
             0, 1);
}

void drawChips() {
    for (const Chip& chip : currentChips()) {
        const float x = static_cast<float>(chip.x);
        const float y = static_cast<float>(settingsTop);
        drawPanelBox(x, y, static_cast<float>(chip.width), settingsHeight,
                     pointerIn(x, y, static_cast<float>(chip.width), settingsHeight));
        if (chip.kind == Chip::Kind::Keep) platform::setColor(255, 255, 120);
        drawText(chip.text, x + settingGap * 2, y + 2, 0, 1);
        platform::setColor(255, 255, 255);
    }
}

// The prompt and what was typed; the text's end, where the typing goes on,
// when the whole would not fit the line.
std::string typedLine(const std::string& prompt, const std::string& typed) {
    const int room = screenWidth - 2 * helpLeft;
    std::string shown = typed;
    while (!shown.empty() && platform::textWidth(prompt + " ..." + shown + "_") > room) {
        shown.erase(0, 1);
    }
    return prompt + (shown == typed ? " " : " ...") + shown + "_";
}

std::string helpText() {
    if (editor.typingName) {
        const std::string& refused = editor.message;
        return (refused.empty() ? editorText("name_prompt") : refused) + " " + editor.typed + "_";
    }
    if (editor.typingHint) return typedLine(editorText("hint_prompt"), editor.typed);
    if (editor.pickingHand) return editorText("pick_hand");
    if (editor.picking) return editorText(pickKey(editor.pickedSetting));
    if (!editor.message.empty()) return editor.message;
    return editorText(toolKey(editor.tools.tool));
}

// The help on the left; on the right, while the pointer is on the field, the
// cell under it. The texts check keeps every tool's help and every pick
// prompt clear of it; a longer message (a failed save names its file and
// why) keeps the whole line until the next tool is chosen.
void drawHelpLine() {
    const std::string help = helpText();
    const std::string cell = editor.typingName || editor.typingHint ? "" : hoveredCellText();
    const int cellLeft = helpRight - platform::textWidth(cell);
    drawText(help, helpLeft, helpTop, 0, 1);
    if (cell.empty() || helpLeft + platform::textWidth(help) + helpGap > cellLeft) return;
    platform::setColor(200, 200, 200);
    drawText(cell, static_cast<float>(cellLeft), helpTop, 0, 1);
    platform::setColor(255, 255, 255);
}

// As many problems as the field has room for; the count of the others
// after them, so a level with thousands draws no more than a screenful.
void drawProblems() {
    if (editor.problems.empty()) return;
    constexpr float lineHeight = 20;
    constexpr float top = 8;
    const std::size_t room =
        static_cast<std::size_t>((editorFieldBottom - 2 * top) / lineHeight) - 1;
    const std::size_t count = editor.problems.size();
    const std::size_t shown = count <= room ? count : room - 1;
    const std::size_t lines = shown + (shown < count ? 1 : 0);
    const float height = lineHeight * static_cast<float>(lines + 1) + top;
    drawPanelBox(4, 4, static_cast<float>(screenWidth - 8), height, false);
    platform::setColor(255, 120, 120);
    drawText(editorText("checks_title"), 12, top, 0, 1);
    platform::setColor(255, 255, 255);
    float y = top + lineHeight;
    for (std::size_t i = 0; i < shown; ++i) {
        const LevelProblem& problem = editor.problems[i];
        drawText(problemLine(problem), 12, y, 0, 1);
        y += lineHeight;
    }
    if (shown < count) drawText("+ " + std::to_string(count - shown), 12, y, 0, 1);
}

// Chips start at fixed places when their texts allow, so they stay put
// while their values change.
void addChip(std::vector<Chip>& chips, Chip chip, int& x, int slot = settingSlot) {
    chip.x = std::max(x, toolsLeft + static_cast<int>(chips.size()) * slot);
    chip.width = platform::textWidth(chip.text) + settingGap * 4;
    x = chip.x + chip.width + settingGap;
    chips.push_back(chip);
}

// The level's page of settings, with "More" last, in narrower slots than an
// object's so the keep button still has its place at the right.
void addLevelChips(std::vector<Chip>& chips, int& x) {
    std::vector<Chip> page = levelSettingChips();
    if (editor.levelPage == 0) {
        const EditLevel& level = editor.level;
        page = {{Chip::Kind::Width, Setting::Direction,
                 editorText("set_width") + ": " + std::to_string(level.width)},
                {Chip::Kind::Height, Setting::Direction,
                 editorText("set_height") + ": " + std::to_string(level.height)},
                {Chip::Kind::Tiles, Setting::Direction, tilesetName(level.tileset)}};
    }
    Chip more;
    more.kind = Chip::Kind::MoreSettings;
    more.text = editorText("more");
    page.push_back(more);
    for (const Chip& chip : page) addChip(chips, chip, x, levelSettingSlot);
}

// Room the "Keep this solution" chip takes at the row's right end.
int keepChipRoom() {
    if (editor.wonRun.empty()) return 0;
    return platform::textWidth(editorText("keep_solution")) + settingGap * 5;
}

}  // namespace

std::vector<Chip> currentChips() {
    platform::setFont(fontSmall);
    std::vector<Chip> chips;
    int x = toolsLeft;
    if (editor.selected >= 0) {
        chips = entityChips(screenWidth - settingGap - keepChipRoom());
    } else if (editor.wonRun.empty()) {
        addLevelChips(chips, x);
    }
    if (!editor.wonRun.empty()) {
        Chip keep{Chip::Kind::Keep, Setting::Direction, editorText("keep_solution"), 0, 0};
        keep.width = platform::textWidth(keep.text) + settingGap * 4;
        keep.x = screenWidth - keep.width - settingGap;
        chips.push_back(keep);
    }
    return chips;
}

void drawEditorScreen() {
    platform::setFont(fontSmall);
    drawField();
    drawPanelBox(0, editorFieldBottom, static_cast<float>(screenWidth),
                 static_cast<float>(screenHeight - editorFieldBottom), false);
    drawPalette();
    drawButtons();
    drawChips();
    drawHelpLine();
    drawProblems();
    if (!editor.replacing.empty()) drawReplaceQuestion(editor.replacing);
}

int toolAt(int x, int y) {
    if (y < toolsTop || y >= toolsTop + toolIcon || x < toolsLeft) return -1;
    const int index = (x - toolsLeft) / toolPitch;
    if (index >= toolCount || (x - toolsLeft) % toolPitch >= toolIcon) return -1;
    return index;
}

EditorButton buttonAt(int x, int y) {
    if (!editor.name.empty() && x >= saveAsLeft && x < saveAsLeft + saveAsWidth && y >= saveAsTop &&
        y < saveAsTop + saveAsHeight)
        return EditorButton::SaveAs;
    if (y < buttonsTop || y >= buttonsTop + buttonHeight || x < buttonsLeft)
        return EditorButton::None;
    const int index = (x - buttonsLeft) / buttonPitch;
    if ((x - buttonsLeft) % buttonPitch >= buttonWidth) return EditorButton::None;
    switch (index) {
        case 0:
            return EditorButton::Play;
        case 1:
            return EditorButton::Save;
        case 2:
            return EditorButton::Leave;
        default:
            return EditorButton::None;
    }
}

const Chip* chipAt(const std::vector<Chip>& chips, int x, int y) {
    if (y < settingsTop || y >= settingsTop + settingsHeight) return nullptr;
    for (const Chip& chip : chips) {
        if (x >= chip.x && x < chip.x + chip.width) return &chip;
    }
    return nullptr;
}

std::string problemLine(const LevelProblem& problem) {
    const std::string& text = editorText(problem.key);
    if (problem.x < 0) return text;
    return text + " (" + cellName(problem.x, problem.y) + ")";
}

std::string hoveredCellText() {
    int cellX = 0;
    int cellY = 0;
    if (!fieldCellAt(platform::pointerX(), platform::pointerY(), cellX, cellY)) return {};
    return cellName(cellX, cellY);
}

bool fieldCellAt(int x, int y, int& cellX, int& cellY) {
    if (y >= editorFieldBottom || x < 0 || y < 0) return false;
    const int wx = x - editor.scrollX;
    const int wy = y - editor.scrollY;
    if (wx < 0 || wy < 0) return false;
    cellX = wx / cellPixels;
    cellY = wy / cellPixels;
    return editor.level.inside(cellX, cellY);
}
