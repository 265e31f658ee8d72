#include "editor/entity_chips.h"

#include <algorithm>
#include <string>

#include "editor/editor_layout.h"
#include "editor/editor_session.h"
#include "editor/editor_texts.h"
#include "level/level_codes.h"
#include "platform/font.h"
#include "shell/assets.h"

namespace {

Chip chipOf(Chip::Kind kind, Setting setting, const std::string& text) {
    Chip chip;
    chip.kind = kind;
    chip.setting = setting;
    chip.text = text;
    chip.width = platform::textWidth(text) + settingGap * 4;
    return chip;
}

// "Action 2/3", or "New action" for the place after the last.
Chip shownActionChip(const LevelRecord& aSwitch, int shown) {
    const int count = static_cast<int>(aSwitch.azioni.size());
    const std::string text = shown < count
                                 ? editorText("set_action") + " " + std::to_string(shown + 1) +
                                       "/" + std::to_string(count)
                                 : editorText("action_new");
    return chipOf(Chip::Kind::ShownAction, Setting::Action, text);
}

std::vector<Chip> unplacedChips(const LevelRecord& e) {
    const int shown = shownAction();
    std::vector<Chip> chips;
    if (e.tipo == kindSwitch) chips.push_back(shownActionChip(e, shown));
    for (Setting setting : settingsOf(e, shown)) {
        bool isKey = false;
        const std::string value = settingValue(e, setting, isKey, shown);
        chips.push_back(
            chipOf(Chip::Kind::EntitySetting, setting,
                   editorText(settingKey(setting)) + ": " + (isKey ? editorText(value) : value)));
    }
    if (e.tipo == kindSwitch && shown < static_cast<int>(e.azioni.size())) {
        chips.push_back(
            chipOf(Chip::Kind::RemoveAction, Setting::Action, editorText("remove_action")));
    }
    return chips;
}

// Chips start at fixed places when their texts allow, so they stay put
// while their values change.
bool placedInSlots(std::vector<Chip>& chips, int right) {
    int x = toolsLeft;
    for (std::size_t i = 0; i < chips.size(); ++i) {
        chips[i].x = std::max(x, toolsLeft + static_cast<int>(i) * settingSlot);
        x = chips[i].x + chips[i].width + settingGap;
    }
    return chips.empty() || chips.back().x + chips.back().width <= right;
}

// Packed one after the other from `left`; how many fit before `right`.
std::size_t packed(std::vector<Chip>& chips, std::size_t first, int left, int right) {
    int x = left;
    std::size_t i = first;
    for (; i < chips.size() && x + chips[i].width <= right; ++i) {
        chips[i].x = x;
        x += chips[i].width + settingGap;
    }
    return i - first;
}

// As many as fit, and never none: a chip wider than the room (which the
// texts check keeps out of every language) still gets a page of its own.
std::size_t onePage(std::vector<Chip>& chips, std::size_t first, int left, int right) {
    const std::size_t fitting = packed(chips, first, left, right);
    if (fitting > 0) return fitting;
    chips[first].x = left;
    return 1;
}

// A row too long even packed is cut into pages, each ending in a chip that
// turns to the next (the last back to the first). A switch's "Action 2/3"
// stays on every page, so the player sees whose settings these are.
std::vector<Chip> pageOf(std::vector<Chip>& chips, int right) {
    Chip more = chipOf(Chip::Kind::NextPage, Setting::Action, editorText("more"));
    more.x = right - more.width;
    const int end = more.x - settingGap;
    std::vector<Chip> page;
    std::size_t paged = 0;
    int left = toolsLeft;
    if (chips.front().kind == Chip::Kind::ShownAction) {
        onePage(chips, 0, left, end);
        page.push_back(chips.front());
        left += chips.front().width + settingGap;
        paged = 1;
    }
    std::vector<std::size_t> starts;
    for (std::size_t first = paged; first < chips.size();) {
        starts.push_back(first);
        first += onePage(chips, first, left, end);
    }
    const int pages = static_cast<int>(starts.size());
    editor.settingsPage %= pages;
    const std::size_t begin = starts[static_cast<std::size_t>(editor.settingsPage)];
    const std::size_t stop = editor.settingsPage + 1 < pages
                                 ? starts[static_cast<std::size_t>(editor.settingsPage) + 1]
                                 : chips.size();
    onePage(chips, begin, left, end);
    page.insert(page.end(), chips.begin() + static_cast<std::ptrdiff_t>(begin),
                chips.begin() + static_cast<std::ptrdiff_t>(stop));
    page.push_back(more);
    return page;
}

}  // namespace

std::vector<Chip> entityChips(int right) {
    if (editor.selected < 0) return {};
    platform::setFont(fontSmall);
    std::vector<Chip> chips =
        unplacedChips(editor.level.entities[static_cast<std::size_t>(editor.selected)]);
    if (placedInSlots(chips, right)) return chips;
    if (packed(chips, 0, toolsLeft, right) == chips.size()) return chips;
    return pageOf(chips, right);
}
