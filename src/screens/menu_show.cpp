// One frame of a menu: draw every row, take the click on the row under the
// pointer, and throw away every other click.
#include <algorithm>
#include <cctype>

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/menu.h"
#include "shell/mathdeg.h"

namespace {

// The "<" and ">" marks of a value row sit this far inside its hit box.
constexpr int gaugeInset = 10;
constexpr int gaugeHeight = 5;
// The gauge always shows the range 0..100, whatever the row's own range,
// in ten steps with a gap between them: the volume rows move by tens, so
// the lit steps count the value ("7 of 10" is 70 %) where a plain bar
// could only be guessed at.
constexpr int gaugeFullValue = 100;
constexpr int gaugeSteps = 10;
constexpr int gaugeStepGap = 2;

// The cast through unsigned char is needed because toupper is undefined for negative values, which
// accented letters can give where char is signed.
std::string upperCased(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Reading a hit count uses it up, so the three results are dropped on purpose.
void discardMousePresses() {
    platform::mouseHit(platform::kMouseLeft);
    platform::mouseHit(platform::kMouseRight);
    platform::mouseHit(platform::kMouseMiddle);
}

// Changes the clicked row according to its kind. Value and cycler rows also publish their new
// state in menuValue, which the caller reads together with the returned key; a button only flips
// its own status.
void applyClick(tmenu& row, int rowWidth) {
    switch (row.class_) {
        case menuKindValue: {
            const int mx = platform::pointerX();
            // The row is split at its middle: with x 100 and width 128, pointer positions 101 to
            // 163 step down and those from 164 on step up.
            const bool leftHalf = mx > row.x && mx < row.x + rowWidth / 2;
            row.value += leftHalf ? -row.value_inc : row.value_inc;
            // A step past either end stops at the limit: 95 plus 10 with a maximum of 100 gives
            // 100.
            row.value = std::min(std::max(row.value, row.value_min), row.value_max);
            menuValue = row.value;
            break;
        }
        case menuKindButton:
            row.status = 1 - row.status;
            break;
        case menuKindCycler:
            row.item_current += 1;
            // Wraps to the first item after the last; an empty list also stays at 0.
            if (row.item_current >= static_cast<int>(row.item.size())) row.item_current = 0;
            menuValue = row.item_current;
            break;
        default:
            break;
    }
}

// Draws the row's image and, for a button with both icon frames set, the on or off icon just right
// of the row. A row without an image gets no icon either.
void drawPicture(const tmenu& row, int rowY, bool over) {
    if (!row.imagePointer) return;
    const int* tint = row.status == 0 ? row.SColor : row.NColor;
    platform::setColor(tint[0], tint[1], tint[2]);
    // Stretches the width only. The scale goes back to 1 before the icon and again at the end, so
    // neither the icon nor the label is stretched.
    if (row.shrink_mode == 0) platform::setScale(row.sSize, 1.0f);
    const int frame = over ? row.SImage : row.NImage;
    // Frame -1 means no picture for this state.
    if (frame != -1) platform::drawImage(row.imagePointer, row.x, rowY, frame);
    if (row.class_ == menuKindButton && row.buttonON != -1 && row.buttonOFF != -1) {
        platform::setScale(1.0f, 1.0f);
        if (row.IconPointer) {
            platform::drawImage(row.IconPointer, row.x2 + 5, rowY,
                                row.status == 1 ? row.buttonON : row.buttonOFF);
        }
    }
    platform::setScale(1.0f, 1.0f);
}

// The value lights the nearest whole number of steps (a volume read back
// from a profile may stand at 69 for 70); the steps share the width, the
// last one taking what the division leaves.
void drawGaugeSteps(int value, int left, int top, int width) {
    const int shown = std::min(std::max(value, 0), gaugeFullValue);
    // Adding half the full value before dividing rounds to the nearest step: 69 gives 740 / 100 =
    // 7, while 64 gives 690 / 100 = 6.
    const int lit = (shown * gaugeSteps + gaugeFullValue / 2) / gaugeFullValue;
    const int stepWidth = (width - gaugeStepGap * (gaugeSteps - 1)) / gaugeSteps;
    for (int i = 0; i < gaugeSteps; ++i) {
        const int x = left + i * (stepWidth + gaugeStepGap);
        // With a width of 102 the steps are (102 - 18) / 10 = 8 wide; the last starts at 90 and
        // takes the remaining 12, so the gauge ends exactly at its width.
        const int w = i == gaugeSteps - 1 ? left + width - x : stepWidth;
        if (i < lit) {
            platform::setColor(255, 255, 255);
        } else {
            platform::setColor(64, 64, 64);
        }
        platform::drawRect(static_cast<float>(x), static_cast<float>(top), static_cast<float>(w),
                           gaugeHeight);
    }
    platform::setColor(255, 255, 255);
}

// Puts the label at the top of the row and the gauge near the bottom. The marks are decoration:
// applyClick goes by the halves of the row, so a click need not land on a mark.
void drawValueRow(const tmenu& row, int tx, int rowY, int rowHeight) {
    const int th = platform::textHeight();
    drawOutlinedLabel(row.testo, tx, rowY + 2, 255, 255, 255, 0, 0, 0);
    const int left = row.x + gaugeInset;
    const int right = row.x2 - gaugeInset;
    const int markY = rowY + rowHeight / 2 - th / 2 - 5;
    drawOutlinedLabel("<", left, markY, 255, 0, 0, 255, 255, 255);
    drawOutlinedLabel(">", right - gaugeInset, markY, 255, 0, 0, 255, 255, 255);
    drawGaugeSteps(row.value, left + 2, rowY + rowHeight - gaugeInset, (right - left) - 6);
}

void drawLabel(const tmenu& row, int rowY, int rowHeight, int rowWidth) {
    const int tx = row.CalcJustify(row.x, rowWidth);
    if (row.class_ == menuKindValue) {
        drawValueRow(row, tx, rowY, rowHeight);
        return;
    }
    const int th = platform::textHeight();
    drawOutlinedLabel(row.shownLabel(), tx, rowY + rowHeight / 2 - th / 2, 255, 255, 255, 0, 0, 0);
}

}  // namespace

// Makes the outline from four copies shifted by one pixel, then covers their middle with the fill.
// The order matters, and the fill colour stays set afterwards.
void drawOutlinedLabel(const std::string& text, int x, int y, int fillR, int fillG, int fillB,
                       int lineR, int lineG, int lineB) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    platform::setColor(lineR, lineG, lineB);
    platform::drawString(text, fx - 1, fy);
    platform::drawString(text, fx + 1, fy);
    platform::drawString(text, fx, fy - 1);
    platform::drawString(text, fx, fy + 1);
    platform::setColor(fillR, fillG, fillB);
    platform::drawString(text, fx, fy);
}

void drawQuestionAboveMenu(const MenuPtr& menu, const std::string& question) {
    constexpr int gapAboveRows = 8;
    // Callers may ask in every frame; the text appears only while its own menu is the current one.
    if (!menu || menu != menuCurrent || question.empty()) return;
    const int centre = menu->x + menuRowSize(*menu).width / 2;
    // Leaves 8 pixels between the bottom of the text and the first row.
    const int top = menu->y - platform::textHeight() - gapAboveRows;
    drawOutlinedLabel(question, centre - platform::textWidth(question) / 2, top, 255, 255, 255, 0,
                      0, 0);
}

void drawNoteBelowMenu(const MenuPtr& menu, const std::string& note) {
    constexpr int gapBelowRows = 6;
    if (!menu || menu != menuCurrent || note.empty()) return;
    const MenuRowSize size = menuRowSize(*menu);
    const int rows = static_cast<int>(menu->kids.size());
    const int centre = menu->x + size.width / 2;
    // Three rows of 32 from y 160 end at 256, so the note starts at 262.
    const int top = menu->y + rows * size.height + gapBelowRows;
    drawOutlinedLabel(note, centre - platform::textWidth(note) / 2, top, 255, 255, 255, 0, 0, 0);
}

// Gives one size for all rows of a menu: that of its image or, without one, the first row's label
// plus a small margin. Text sizes depend on the font set at the time of the call.
MenuRowSize menuRowSize(const tmenu& menu) {
    if (menu.imagePointer) {
        return {platform::imageHeight(menu.imagePointer), platform::imageWidth(menu.imagePointer)};
    }
    if (menu.kids.empty() || !menu.kids.front()) return {};
    const std::string& first = menu.kids.front()->testo;
    return {platform::textHeight() + 2, platform::textWidth(first) + 4};
}

// Finds the label's left edge from the row's own x and x2, not from the width passed in. For left
// 100, a row 128 wide and a text 40 wide, the cases give 144 (centred), 105 (left) and 183
// (right).
int tmenu::CalcJustify(int left, int) const {
    const int w = x2 - x;
    const int t = platform::textWidth(shownLabel());
    switch (justify) {
        case 0:
            return left + w / 2 - t / 2;
        case 1:
            return left + 5;
        case 2:
            return left + w - t - 5;
        default:
            return 0;
    }
}

// With no current menu the answer is empty, the same as a frame without a click.
std::string tmenu::Update() { return menuCurrent ? menuCurrent->Show() : std::string(); }

// Draws and tests each row in one pass. The click is applied before the row is drawn, so a changed
// value already shows in the same frame, while a newly linked menu first appears at the next call.
std::string tmenu::Show() {
    // Keeps this menu alive even if a click makes another one current.
    const MenuPtr self = shared_from_this();
    const MenuRowSize size = menuRowSize(*this);
    const int mx = platform::pointerX();
    const int my = platform::pointerY();
    int rowY = y;
    const platform::BlendMode savedBlend = platform::getBlend();
    platform::setBlend(platform::BlendMode::Alpha);
    std::string result;
    // Cleared first, so a key from an earlier frame cannot be taken for a new click.
    menuChoice.clear();
    for (const MenuPtr& row : kids) {
        if (!row) continue;
        // All four borders are excluded, so two rows that touch never both claim the pointer.
        const bool over = my > rowY && my < rowY + size.height && mx > row->x && mx < row->x2;
        if (over) {
            platform::setAlpha(row->Salpha);
            if (platform::mouseHit(platform::kMouseLeft) > 0) {
                // Drops the presses still waiting, so a quick double click acts once.
                discardMousePresses();
                if (row->link) menuCurrent = row->link;
                // Keys are compared in capitals by the callers, whatever case the row was given.
                result = menuChoice = upperCased(row->ritorno);
                applyClick(*row, size.width);
            }
        } else {
            platform::setAlpha(row->Nalpha);
        }
        drawPicture(*row, rowY, over);
        drawLabel(*row, rowY, size.height, size.width);
        platform::setColor(255, 255, 255);
        rowY += size.height;
        platform::setScale(1.0f, 1.0f);
    }
    platform::setScale(1.0f, 1.0f);
    // Blend mode goes back to what the caller had, but alpha is set to 1 whatever it was before.
    platform::setBlend(savedBlend);
    platform::setAlpha(1.0f);
    discardMousePresses();
    return result;
}

// Repeats the layout walk of Show, including the skipped null rows, so the reported boxes match
// the ones it tests. A change to the row positions there has to be made here too.
std::vector<MenuRowInfo> currentMenuRows() {
    std::vector<MenuRowInfo> rows;
    if (!menuCurrent) return rows;
    const MenuRowSize size = menuRowSize(*menuCurrent);
    int rowY = menuCurrent->y;
    for (const MenuPtr& row : menuCurrent->kids) {
        if (!row) continue;
        rows.push_back({row->shownLabel(), upperCased(row->ritorno), row->class_, row->x, row->x2,
                        rowY, size.height, row->value});
        rowY += size.height;
    }
    return rows;
}
