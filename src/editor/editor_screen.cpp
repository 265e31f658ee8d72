#include "editor/editor_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/editor_texts.h"
#include "editor/editor_view.h"
#include "editor/level_save.h"
#include "editor/level_settings_chips.h"
#include "editor/level_store.h"
#include "editor/replace_question.h"
#include "editor/setting_steps.h"
#include "editor/shown_values.h"
#include "editor/unsaved_question.h"
#include "effects/sound_slots.h"
#include "level/level_codes.h"
#include "level/level_files.h"
#include "level/level_limits.h"
#include "level/level_text.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/file.h"
#include "platform/input.h"
#include "screens/file_notice_boxes.h"
#include "screens/game_complete.h"
#include "screens/shown_screen.h"
#include "shell/assets.h"
#include "shell/game_state.h"

namespace {

constexpr int edgeMargin = 10;
constexpr int edgeScrollStep = 4;
// A right press that moves less than this is a click (inspect), not a drag.
constexpr int dragThreshold = 4;
constexpr int pointerFrame = 1;

// Input that lasts over several frames: a brush stroke, a right-button drag.
struct Gesture {
    bool painting = false;
    int lastX = -1;
    int lastY = -1;
    bool rightHeld = false;
    int rightStartX = 0;
    int rightStartY = 0;
    int scrollStartX = 0;
    int scrollStartY = 0;
    bool rightMoved = false;
};

bool paintsTiles(Tool tool) {
    return tool == Tool::Floor || tool == Tool::Upper || tool == Tool::Hole;
}

bool ctrlHeld() {
    return platform::keyDown(platform::Key::LeftCtrl) ||
           platform::keyDown(platform::Key::RightCtrl);
}

void clampEditorScroll() {
    const int lowestX = std::min(0, -(editor.level.width * cellPixels - screenWidth + cellPixels));
    const int lowestY =
        std::min(0, -(editor.level.height * cellPixels - editorFieldBottom + cellPixels));
    editor.scrollX = std::clamp(editor.scrollX, lowestX, 0);
    editor.scrollY = std::clamp(editor.scrollY, lowestY, 0);
}

void scrollAtEdges() {
    const int x = platform::pointerX();
    const int y = platform::pointerY();
    if (x < edgeMargin) editor.scrollX += edgeScrollStep;
    if (x > screenWidth - edgeMargin) editor.scrollX -= edgeScrollStep;
    if (y < edgeMargin) editor.scrollY += edgeScrollStep;
    if (y > editorFieldBottom - edgeMargin && y < editorFieldBottom)
        editor.scrollY -= edgeScrollStep;
}

std::vector<std::string> tilesets() {
    std::vector<std::string> names;
    for (const std::string& entry : platform::listDirectory("gfx")) {
        if (entry.rfind("back_", 0) == 0 && entry.size() > 4 &&
            entry.compare(entry.size() - 4, 4, ".png") == 0) {
            names.push_back(entry.substr(0, entry.size() - 4));
        }
    }
    // Stepped through world by world, as the chip names them.
    return inWorldOrder(names);
}

void changeLevel(const EditLevel& changed) { performEdit({replaceLevel(editor.level, changed)}); }

void stepTileset(int delta) {
    const std::vector<std::string> names = tilesets();
    if (names.empty()) return;
    auto at = std::find(names.begin(), names.end(), editor.level.tileset);
    int index = at == names.end() ? 0 : static_cast<int>(at - names.begin()) + delta;
    const int count = static_cast<int>(names.size());
    index = (index % count + count) % count;
    EditLevel changed = editor.level;
    changed.tileset = names[static_cast<std::size_t>(index)];
    changeLevel(changed);
}

// The game opens no level larger than its limits: the size stops there.
void stepSize(int dWidth, int dHeight) {
    const int width = std::clamp(editor.level.width + dWidth, 1, maxMapSide);
    const int height = std::clamp(editor.level.height + dHeight, 1, maxMapSide);
    if (width == editor.level.width && height == editor.level.height) return;
    if (!mapSizeAccepted(editor.level.layers, width, height)) {
        editor.message = editorText("size_limit");
        playSound(sndWrong);
        return;
    }
    changeLevel(resizedLevel(editor.level, width, height));
}

const LevelRecord& selectedEntity() {
    return editor.level.entities[static_cast<std::size_t>(editor.selected)];
}

// One undoable step; the object stays selected. A click that changes
// nothing (a setting at its bound) leaves no step to undo.
void changeSelected(const LevelRecord& changed) {
    if (changed == selectedEntity()) return;
    const int index = editor.selected;
    performEdit({replaceEntity(editor.level, index, changed)});
    editor.selected = index;
}

// The next action takes the removed one's place; after the last, the one before.
void removeShownAction() {
    const int shown = shownAction();
    changeSelected(withoutAction(selectedEntity(), shown));
    const int left = static_cast<int>(selectedEntity().azioni.size());
    if (shown >= left && left > 0) editor.actionShown = left - 1;
}

void actOnChip(const Chip& chip, int delta) {
    switch (chip.kind) {
        case Chip::Kind::EntitySetting: {
            if (pickedOnGrid(chip.setting)) {
                editor.picking = true;
                editor.pickedSetting = chip.setting;
                return;
            }
            changeSelected(steppedSetting(selectedEntity(), chip.setting, delta, shownAction()));
            break;
        }
        case Chip::Kind::ShownAction:
            editor.actionShown =
                wrap(shownAction(), delta, 0, static_cast<int>(selectedEntity().azioni.size()));
            editor.settingsPage = 0;
            break;
        case Chip::Kind::RemoveAction:
            removeShownAction();
            break;
        case Chip::Kind::NextPage:
            editor.settingsPage += 1;
            break;
        case Chip::Kind::Width:
            stepSize(delta, 0);
            break;
        case Chip::Kind::Height:
            stepSize(0, delta);
            break;
        case Chip::Kind::Tiles:
            stepTileset(delta);
            break;
        case Chip::Kind::LevelSetting:
        case Chip::Kind::MoreSettings:
            actOnLevelChip(chip, delta);
            break;
        case Chip::Kind::Keep:
            keepWonRun();
            editor.message = editorText("solution_kept");
            break;
    }
}

bool levelPassesChecks() {
    editor.problems = checkLevel(editor.level);
    if (editor.problems.empty()) return true;
    playSound(sndWrong);
    return false;
}

// A refusal or a failure is said on the help line and in the file notices'
// box; the level stays as it is in the editor, unsaved.
void saveUnder(const std::string& name, bool replaceAgreed) {
    LevelSaveRequest request;
    request.name = name;
    request.mapText = writeLevelText(editor.level);
    request.solutionText = editor.solution;
    request.ownName = name == editor.name;
    request.replaceAgreed = replaceAgreed;
    const LevelSaveResult result = saveLevel(request);
    if (result.outcome == LevelSaveResult::Outcome::AskReplace) {
        editor.replacing = name;
        return;
    }
    editor.message = levelSaveMessage(result, name);
    if (result.outcome == LevelSaveResult::Outcome::Saved) {
        editor.name = name;
        markEditorSaved();
    } else {
        playSound(sndWrong);
    }
    tellFileNotices();
}

void startTypingName(const std::string& start) {
    editor.typingName = true;
    editor.typed = start;
    editor.message.clear();
}

void startSaving() {
    if (!levelPassesChecks()) return;
    if (editor.name.empty()) {
        startTypingName("");
        return;
    }
    saveUnder(editor.name, false);
}

// The name typed starts as the level's own, to be changed.
void startSavingAs() {
    if (levelPassesChecks()) startTypingName(editor.name);
}

// A letter a name cannot hold is refused where the player sees it; one past
// the longest name only with the refusing click. Enter, Backspace and Escape
// come as control characters too; their keys act on them.
void typeNameLetter(int c) {
    if (c < ' ') return;
    const std::string candidate = editor.typed + static_cast<char>(c);
    if (isSafeLevelName(candidate)) {
        editor.typed = candidate;
        editor.message.clear();
        return;
    }
    if (static_cast<int>(editor.typed.size()) < maxLevelNameLength)
        editor.message = editorText("name_refused");
    playSound(sndClickX);
}

void typeName() {
    for (int c = platform::nextTypedChar(); c != 0; c = platform::nextTypedChar()) {
        typeNameLetter(c);
    }
    if (platform::keyHit(platform::Key::Backspace) > 0 && !editor.typed.empty()) {
        editor.typed.pop_back();
        editor.message.clear();
    }
    if (platform::keyHit(platform::Key::Escape) > 0) {
        editor.typingName = false;
        editor.message.clear();
    }
    if (platform::keyHit(platform::Key::Enter) > 0) {
        if (!isSafeLevelName(editor.typed)) {
            editor.message = editorText("name_refused");
            return;
        }
        editor.typingName = false;
        saveUnder(editor.typed, false);
    }
}

// Yes saves over the other level; No goes back to the name, to change it.
void answerReplaceQuestion() {
    ReplaceAnswer answer = ReplaceAnswer::None;
    if (platform::mouseHit(platform::kMouseLeft) > 0)
        answer = replaceAnswerAt(platform::pointerX(), platform::pointerY());
    platform::mouseHit(platform::kMouseRight);
    if (platform::keyHit(platform::Key::Escape) > 0) answer = ReplaceAnswer::No;
    while (platform::nextTypedChar() != 0) {
    }
    if (answer == ReplaceAnswer::None) return;
    const std::string name = editor.replacing;
    editor.replacing.clear();
    if (answer == ReplaceAnswer::Yes) {
        saveUnder(name, true);
    } else {
        startTypingName(name);
    }
}

void pickCell(int cellX, int cellY) {
    editor.picking = false;
    if (editor.selected < 0) return;
    changeSelected(
        withPickedCell(selectedEntity(), editor.pickedSetting, cellX, cellY, shownAction()));
}

void paintAt(Gesture& gesture, int cellX, int cellY) {
    if (cellX == gesture.lastX && cellY == gesture.lastY) return;
    gesture.lastX = cellX;
    gesture.lastY = cellY;
    EditStep step = clickWithTool(editor.level, editor.tools, cellX, cellY);
    if (step.empty()) return;
    if (!gesture.painting) {
        performEdit(std::move(step));
        gesture.painting = true;
    } else {
        extendEdit(step.front());
    }
}

// A quick drag can cross several cells between two frames: every cell on
// the line from the last one painted is painted, so a stroke has no gaps.
void strokeTo(Gesture& gesture, int cellX, int cellY) {
    const int fromX = gesture.lastX;
    const int fromY = gesture.lastY;
    const int steps = fromX < 0 ? 0 : std::max(std::abs(cellX - fromX), std::abs(cellY - fromY));
    for (int i = 1; i < steps; ++i) {
        const double along = static_cast<double>(i) / steps;
        paintAt(gesture, fromX + static_cast<int>(std::lround((cellX - fromX) * along)),
                fromY + static_cast<int>(std::lround((cellY - fromY) * along)));
    }
    paintAt(gesture, cellX, cellY);
}

void leftClickOnField(Gesture& gesture, int cellX, int cellY) {
    if (editor.pickingHand) {
        pickHand(cellX, cellY);
        return;
    }
    if (editor.picking) {
        pickCell(cellX, cellY);
        return;
    }
    if (paintsTiles(editor.tools.tool)) {
        gesture.painting = false;
        gesture.lastX = gesture.lastY = -1;
        paintAt(gesture, cellX, cellY);
        gesture.painting = true;
        return;
    }
    // While an object's settings show, a click beside it puts them away
    // and one on another object shows that one's: placing starts again once
    // nothing is selected, so a click meant to let go never leaves a copy.
    if (editor.selected >= 0) {
        const int clicked = editor.level.entityAt(cellX, cellY);
        if (clicked != editor.selected) selectEntity(clicked);
        return;
    }
    performEdit(clickWithTool(editor.level, editor.tools, cellX, cellY));
    // What was placed shows its settings at once.
    selectEntity(editor.level.entityAt(cellX, cellY));
}

// The button that was clicked, after acting on any other click.
EditorButton handleLeftClick(Gesture& gesture) {
    const int x = platform::pointerX();
    const int y = platform::pointerY();
    if (const int tool = toolAt(x, y); tool >= 0) {
        editor.tools.tool = static_cast<Tool>(tool);
        editor.picking = false;
        editor.pickingHand = false;
        editor.message.clear();
        return EditorButton::None;
    }
    if (const EditorButton button = buttonAt(x, y); button != EditorButton::None) return button;
    const std::vector<Chip> chips = currentChips();
    if (const Chip* chip = chipAt(chips, x, y)) {
        actOnChip(*chip, 1);
        return EditorButton::None;
    }
    int cellX = 0;
    int cellY = 0;
    if (fieldCellAt(x, y, cellX, cellY)) leftClickOnField(gesture, cellX, cellY);
    return EditorButton::None;
}

void inspectCell(int x, int y) {
    int cellX = 0;
    int cellY = 0;
    editor.picking = false;
    editor.pickingHand = false;
    selectEntity(fieldCellAt(x, y, cellX, cellY) ? editor.level.entityAt(cellX, cellY) : -1);
}

void handleRightButton(Gesture& gesture) {
    const int x = platform::pointerX();
    const int y = platform::pointerY();
    if (platform::mouseHit(platform::kMouseRight) > 0) {
        if (const int tool = toolAt(x, y); tool >= 0) {
            editor.tools.tool = static_cast<Tool>(tool);
            nextToolVariant(editor.tools, editor.tools.tool);
            return;
        }
        const std::vector<Chip> chips = currentChips();
        if (const Chip* chip = chipAt(chips, x, y)) {
            actOnChip(*chip, -1);
            return;
        }
        if (y < editorFieldBottom) {
            gesture.rightHeld = true;
            gesture.rightMoved = false;
            gesture.rightStartX = x;
            gesture.rightStartY = y;
            gesture.scrollStartX = editor.scrollX;
            gesture.scrollStartY = editor.scrollY;
        }
    }
    if (!gesture.rightHeld) return;
    if (std::abs(x - gesture.rightStartX) + std::abs(y - gesture.rightStartY) >= dragThreshold) {
        gesture.rightMoved = true;
    }
    if (gesture.rightMoved) {
        editor.scrollX = gesture.scrollStartX + x - gesture.rightStartX;
        editor.scrollY = gesture.scrollStartY + y - gesture.rightStartY;
    }
    if (!platform::mouseDown(platform::kMouseRight)) {
        gesture.rightHeld = false;
        if (!gesture.rightMoved) inspectCell(gesture.rightStartX, gesture.rightStartY);
    }
}

void handleKeys() {
    if (ctrlHeld() && platform::keyHit(platform::Key::Z) > 0) undoEdit();
    if (ctrlHeld() && platform::keyHit(platform::Key::Y) > 0) redoEdit();
    if (platform::keyHit(platform::Key::Delete) > 0 && editor.selected >= 0) {
        performEdit({eraseEntity(editor.level, editor.selected)});
        editor.selected = -1;
    }
    if (platform::keyHit(platform::Key::Escape) > 0) {
        editor.picking = false;
        editor.pickingHand = false;
        editor.selected = -1;
        editor.problems.clear();
    }
    // Letters typed for the shortcuts must not end up in a name typed later.
    while (platform::nextTypedChar() != 0) {
    }
}

// One frame's input; the button chosen, if any.
EditorButton handleInput(Gesture& gesture) {
    if (!editor.replacing.empty()) {
        answerReplaceQuestion();
        return EditorButton::None;
    }
    if (editor.typingName || editor.typingHint) {
        if (editor.typingName) typeName();
        if (editor.typingHint) typeHint();
        platform::mouseHit(platform::kMouseLeft);
        platform::mouseHit(platform::kMouseRight);
        return EditorButton::None;
    }
    EditorButton button = EditorButton::None;
    if (platform::mouseHit(platform::kMouseLeft) > 0) {
        button = handleLeftClick(gesture);
    } else if (gesture.painting && platform::mouseDown(platform::kMouseLeft)) {
        int cellX = 0;
        int cellY = 0;
        if (fieldCellAt(platform::pointerX(), platform::pointerY(), cellX, cellY)) {
            strokeTo(gesture, cellX, cellY);
        }
    }
    if (!platform::mouseDown(platform::kMouseLeft)) gesture.painting = false;
    handleRightButton(gesture);
    handleKeys();
    if (!gesture.rightHeld) scrollAtEdges();
    clampEditorScroll();
    return button;
}

// Leaving with changes not saved asks first; the way out the answer
// allows now. Save leaves only once the save has worked.
LeaveAfterSave leaveOrAsk(LeaveAfterSave way) {
    if (!editor.unsaved) return way;
    switch (askAboutUnsavedLevel(drawEditorScreen)) {
        case UnsavedAnswer::Leave:
            return way;
        case UnsavedAnswer::Cancel:
            return LeaveAfterSave::No;
        case UnsavedAnswer::Save:
            break;
    }
    editor.leaveAfterSave = way;
    startSaving();
    return LeaveAfterSave::No;
}

// A save asked for on the way out: once it has worked the editor leaves;
// refused (the level's checks, a failed write) or given up (Escape at the
// name), the editor stays with the level.
LeaveAfterSave leaveOnceSaved() {
    // A name being typed, or "Replace the level NAME?" waiting: still saving.
    const bool saving = editor.typingName || !editor.replacing.empty();
    if (editor.leaveAfterSave == LeaveAfterSave::No || saving) return LeaveAfterSave::No;
    const LeaveAfterSave way = editor.leaveAfterSave;
    editor.leaveAfterSave = LeaveAfterSave::No;
    return editor.unsaved ? LeaveAfterSave::No : way;
}

void drawPointer() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::drawImage(imgHand, static_cast<float>(platform::pointerX()),
                        static_cast<float>(platform::pointerY()), pointerFrame);
}

}  // namespace

EditorExit runEditorScreen() {
    const ShownScreen shown("editor");
    loadEditorTexts();
    showTileset(editor.level.tileset);
    platform::flushInput();
    Gesture gesture;
    // Save was the answer to a close request during the test run.
    if (editor.leaveAfterSave != LeaveAfterSave::No) startSaving();
    for (;;) {
        showTileset(editor.level.tileset);
        drawEditorScreen();
        const EditorButton button = handleInput(gesture);
        drawPointer();
        platform::flip(-1);
        if (!platform::channelPlaying(musicChannel))
            platform::playOnChannel(musicChannel, titleSong);
        LeaveAfterSave way = LeaveAfterSave::No;
        if (platform::closeRequested()) {
            way = leaveOrAsk(LeaveAfterSave::Quit);
        } else if (button == EditorButton::Leave) {
            way = leaveOrAsk(LeaveAfterSave::ToTitle);
        }
        if (way == LeaveAfterSave::No) way = leaveOnceSaved();
        if (way == LeaveAfterSave::Quit) return EditorExit::Quit;
        if (way == LeaveAfterSave::ToTitle) return EditorExit::Title;
        if (button == EditorButton::Play && levelPassesChecks()) return EditorExit::TestPlay;
        if (button == EditorButton::Save) startSaving();
        if (button == EditorButton::SaveAs) startSavingAs();
    }
}
