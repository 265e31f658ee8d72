/*
 * Holds the program in its own loop until the player clicks an answer or presses Escape. Each pass
 * draws the background, the panel and the rows, then tests the input against the same row geometry
 * the drawing used, so the row lit under the pointer is the one a click there picks. That geometry
 * is measured from the texts on each call and depends on the font the drawing has set.
 */
#include "editor/unsaved_question.h"

#include <algorithm>
#include <string>

#include "editor/editor_texts.h"
#include "editor/panel_box.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/shown_screen.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"

namespace {

// The panel in the middle of the 640 x 480 layout: the question, then one
// answer a row, each row as wide as the widest answer.
constexpr int panelTop = 150;
constexpr int questionTop = 160;
constexpr int answersTop = 196;
constexpr int answerPitch = 40;
constexpr int answerHeight = 32;
constexpr int labelPadding = 16;  // each side of the widest answer
constexpr int panelMargin = 12;
constexpr int labelDrop = 7;  // the label's top below its row's
constexpr int pointerFrame = 1;

// An entry's place in the table is its place on the screen and the index answerAt returns, so
// reordering entries moves drawing and clicking together.
struct AnswerRow {
    UnsavedAnswer answer;
    const char* key;
};
constexpr AnswerRow answerRows[] = {{UnsavedAnswer::Save, "answer_save"},
                                    {UnsavedAnswer::Leave, "answer_leave"},
                                    {UnsavedAnswer::Cancel, "answer_cancel"}};
constexpr int answerCount = static_cast<int>(std::size(answerRows));

// Measures in the current font, so fontSmall must be set before this or anything that builds on it
// is called.
int answerWidth() {
    int widest = 0;
    for (const AnswerRow& row : answerRows)
        widest = std::max(widest, platform::textWidth(editorText(row.key)));
    return widest + 2 * labelPadding;
}

int answerLeft() { return screenCenterX - answerWidth() / 2; }
// The three rows start at 196, 236 and 276; with a height of 32, the 8 pixels between two rows
// belong to neither.
int answerTop(int index) { return answersTop + index * answerPitch; }

// The row under the point, or -1.
int answerAt(int x, int y) {
    for (int i = 0; i < answerCount; ++i) {
        if (x >= answerLeft() && x < answerLeft() + answerWidth() && y >= answerTop(i) &&
            y < answerTop(i) + answerHeight)
            return i;
    }
    return -1;
}

void drawQuestion(const std::function<void()>& drawBehind) {
    platform::clearScreen();
    if (drawBehind) {
        drawBehind();
    } else {
        platform::drawPixmap(screenGrab, 0, 0);
    }
    platform::setFont(fontSmall);
    const std::string& question = editorText("unsaved_question");
    const int panelWidth = std::max(platform::textWidth(question), answerWidth()) + 2 * panelMargin;
    // 276 + 32 + 12 gives 320, so the panel is 170 high; one more answer in the table would
    // lengthen it by 40.
    const int panelBottom = answerTop(answerCount - 1) + answerHeight + panelMargin;
    drawPanelBox(static_cast<float>(screenCenterX - panelWidth / 2), panelTop,
                 static_cast<float>(panelWidth), static_cast<float>(panelBottom - panelTop), false);
    drawText(question, 0, questionTop, 1, 1);
    const int under = answerAt(platform::pointerX(), platform::pointerY());
    for (int i = 0; i < answerCount; ++i) {
        const float left = static_cast<float>(answerLeft());
        const float top = static_cast<float>(answerTop(i));
        drawPanelBox(left, top, static_cast<float>(answerWidth()), answerHeight, i == under);
        drawText(editorText(answerRows[i].key), 0, top + labelDrop, 1, 1);
    }
    // The pointer comes last to lie over the rows, in white so that the last text or panel colour
    // does not tint it.
    platform::setColor(255, 255, 255);
    platform::drawImage(imgHand, static_cast<float>(platform::pointerX()),
                        static_cast<float>(platform::pointerY()), pointerFrame);
}

}  // namespace

UnsavedAnswer askAboutUnsavedLevel(const std::function<void()>& drawBehind) {
    const ShownScreen shown("unsaved");
    // The click or key that led here must not answer at once.
    platform::flushInput();
    // Must come before the first drawQuestion, which clears the screen.
    if (!drawBehind) screenGrab = platform::grabBackBuffer();
    for (;;) {
        drawQuestion(drawBehind);
        if (platform::mouseHit(platform::kMouseLeft) > 0) {
            const int row = answerAt(platform::pointerX(), platform::pointerY());
            // A click beside the rows or between them leaves the question open.
            if (row >= 0) {
                // Drops remaining input so that it does not act on the screen the caller returns
                // to.
                platform::flushInput();
                return answerRows[row].answer;
            }
        }
        if (platform::keyHit(platform::Key::Escape) > 0) {
            platform::flushInput();
            return UnsavedAnswer::Cancel;
        }
        platform::flip(-1);
    }
}
