/*
 * Draws the question with its two answers and tells which answer a point falls on. Drawing and
 * clicking share inside(), so the answer lit under the pointer is the one a click there gives.
 */
#include "editor/replace_question.h"

#include "editor/editor_layout.h"
#include "editor/editor_texts.h"
#include "editor/panel_box.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/input.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

// Where the level's name goes in the question, whatever the language's word order.
const std::string namePlace = "{name}";

std::string question(const std::string& name) {
    std::string text = editorText("replace_question");
    // A text without the place is shown as it stands, without the name; only the first place is
    // filled.
    const std::size_t at = text.find(namePlace);
    if (at != std::string::npos) text.replace(at, namePlace.size(), name);
    return text;
}

bool inside(int x, int y, int left) {
    // The left and top edges belong to the button, the right and bottom ones do not: left +
    // answerWidth is already outside.
    return x >= left && x < left + answerWidth && y >= answerTop && y < answerTop + buttonHeight;
}

void drawAnswer(int left, const std::string& label) {
    const float x = static_cast<float>(left);
    const float y = static_cast<float>(answerTop);
    drawPanelBox(x, y, answerWidth, buttonHeight,
                 inside(platform::pointerX(), platform::pointerY(), left));
    drawText(label, x + (answerWidth - platform::textWidth(label)) / 2.0f, y + 7, 0, 1);
}

}  // namespace

void drawReplaceQuestion(const std::string& name) {
    // Set before any width is measured, since the centring here and in drawAnswer relies on the
    // font in use.
    platform::setFont(fontSmall);
    drawPanelBox(questionLeft, questionTop, questionWidth, questionHeight, false);
    const std::string text = question(name);
    drawText(text, questionLeft + (questionWidth - platform::textWidth(text)) / 2.0f,
             questionTextTop, 0, 1);
    drawAnswer(yesLeft, langText[textYes]);
    drawAnswer(noLeft, langText[textNo]);
}

ReplaceAnswer replaceAnswerAt(int x, int y) {
    if (inside(x, y, yesLeft)) return ReplaceAnswer::Yes;
    if (inside(x, y, noLeft)) return ReplaceAnswer::No;
    // A point elsewhere, even within the question's own box, is no answer.
    return ReplaceAnswer::None;
}
