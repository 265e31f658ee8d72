/*
 * Turns the level's settings into labelled chips for the shown page, and turns clicks, typed keys
 * and a picked cell back into edits. Changed settings reach the level through changeSettings. The
 * hint and the hand take two stages: a click on their chip only sets typingHint or pickingHand,
 * and typeHint or pickHand then makes the change.
 */
#include "editor/level_settings_chips.h"

#include <string>

#include "editor/editor_layout.h"
#include "editor/editor_session.h"
#include "editor/editor_texts.h"
#include "editor/shown_values.h"
#include "level/level_settings.h"
#include "platform/input.h"

namespace {

// Page 0 and the three cases of levelSettingChips: a new case needs a higher count here, or the
// paging in actOnLevelChip never reaches it.
constexpr int levelPageCount = 4;
// How much of the hint its chip shows.
constexpr std::size_t hintPreviewBytes = 10;

Chip levelChip(LevelSetting setting, const std::string& key, const std::string& value) {
    Chip chip;
    chip.kind = Chip::Kind::LevelSetting;
    chip.levelSetting = setting;
    chip.text = editorText(key) + ": " + value;
    return chip;
}

// A hint of exactly 10 bytes is shown whole; from 11 on it is cut and gets the dots.
std::string hintPreview(const std::string& hint) {
    if (hint.empty()) return editorText("value_none");
    if (hint.size() <= hintPreviewBytes) return hint;
    return std::string(cutAtLetter(hint, hintPreviewBytes)) + "...";
}

// Settings equal to the present ones give an empty step, which is not performed, so entering the
// same value again makes no edit.
void changeSettings(const LevelSettings& settings) {
    EditStep step = levelSettingsStep(editor.level, settings);
    if (!step.empty()) performEdit(std::move(step));
}

// Keys arrive as Latin-1 bytes, the set the level file, the font and the
// hint scroll all use: one byte a letter, kept as typed.
bool typable(int c) { return (c >= ' ' && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

}  // namespace

std::vector<Chip> levelSettingChips() {
    const LevelSettings s = levelSettingsOf(editor.level);
    std::vector<Chip> chips;
    switch (editor.levelPage) {
        case 1:
            // 0 means no setting and is shown as 1, matching how steppedLevelSetting stores it.
            chips.push_back(levelChip(LevelSetting::Rules, "set_rules",
                                      std::to_string(s.rulesLevel > 0 ? s.rulesLevel : 1)));
            chips.push_back(
                levelChip(LevelSetting::World, "set_world",
                          s.world > 0 ? std::to_string(s.world) : editorText("value_auto")));
            break;
        case 2:
            chips.push_back(levelChip(
                LevelSetting::Arrows, "set_arrows",
                s.startHand == 0 ? editorText("value_usual") : std::to_string(startArrows(s))));
            chips.push_back(
                levelChip(LevelSetting::Bridges, "set_bridges", std::to_string(startBridges(s))));
            break;
        case 3:
            chips.push_back(levelChip(LevelSetting::Hint, "set_hint", hintPreview(s.hint)));
            chips.push_back(levelChip(LevelSetting::Hand, "set_hand", cellName(s.handX, s.handY)));
            break;
        default:
            return {};  // the first page is the size and tiles, laid out by the view
    }
    return chips;
}

void actOnLevelChip(const Chip& chip, int delta) {
    if (chip.kind == Chip::Kind::MoreSettings) {
        // The second remainder is for stepping back: page 0 with delta -1 gives -1 % 4 = -1, then
        // 3. Page 3 with delta 1 gives 0.
        editor.levelPage =
            ((editor.levelPage + delta) % levelPageCount + levelPageCount) % levelPageCount;
        return;
    }
    const LevelSettings settings = levelSettingsOf(editor.level);
    switch (chip.levelSetting) {
        case LevelSetting::Hint:
            // Typing starts from the present hint but in a buffer of its own, so Escape has
            // nothing to undo in the level.
            editor.typingHint = true;
            editor.typed = settings.hint;
            return;
        case LevelSetting::Hand:
            editor.pickingHand = true;
            return;
        default:
            changeSettings(steppedLevelSetting(settings, chip.levelSetting, delta));
    }
}

void typeHint() {
    // Takes the waiting characters until 0 comes; one that is not typable, or that finds the
    // buffer full, is dropped.
    for (int c = platform::nextTypedChar(); c != 0; c = platform::nextTypedChar()) {
        if (typable(c) && editor.typed.size() < maxHintBytes) editor.typed += static_cast<char>(c);
    }
    if (platform::keyHit(platform::Key::Backspace) > 0 && !editor.typed.empty()) {
        editor.typed.pop_back();
    }
    if (platform::keyHit(platform::Key::Escape) > 0) editor.typingHint = false;
    if (platform::keyHit(platform::Key::Enter) > 0) {
        editor.typingHint = false;
        LevelSettings settings = levelSettingsOf(editor.level);
        settings.hint = tidyHint(editor.typed);
        changeSettings(settings);
    }
}

void pickHand(int cellX, int cellY) {
    // Picking ends with the first cell given, even when it is the cell already set.
    editor.pickingHand = false;
    LevelSettings settings = levelSettingsOf(editor.level);
    settings.handX = cellX;
    settings.handY = cellY;
    changeSettings(settings);
}
