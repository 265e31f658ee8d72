#pragma once
// The two parchment panels that stop play until the player clicks: the
// message box with its OK button, and the hint scroll of the help texts.
#include <functional>
#include <string>
#include <vector>

// (x, y) is the top-left of the text area; returns once OK is clicked. The
// duration and flag some callers pass are not used.
void showMessageBox(int x, int y, const std::vector<std::string>& lines, int durationMs = 0,
                    int flag = 0);
// One frame of the box over the play scene, without the flip; true once OK
// was clicked.
bool drawMessageBoxFrame(int x, int y, const std::vector<std::string>& lines);
// The OK button and the pointer; true when a left press was pending with the
// pointer strictly inside the 64 x 32 button. Any pending press is used up.
bool drawOkButton(int centreX, int top);

// The box with a second, labelled button beside OK, for a choice between
// carrying on (OK, false) and something else (the labelled one, true).
bool showMessageBoxWithChoice(int x, int y, const std::vector<std::string>& lines,
                              const std::string& choiceLabel);
// Where the labelled button of such a box sits, for a box of n lines.
struct ChoiceButtons {
    int choiceLeft = 0;  // the 128 x 32 labelled button
    int okLeft = 0;      // the 64 x 32 OK button
    int top = 0;
};
ChoiceButtons messageBoxChoiceButtons(int y, int lineCount);

// The parchment of a box of n lines: its top and height.
struct ParchmentArea {
    int top = 0;
    int height = 0;
};
ParchmentArea messageBoxParchment(int y, int lineCount);
// The top of the OK button of a box of n lines.
int messageBoxOkTop(int y, int lineCount);

// One help line whose screen lines are separated by "|", next to a hand
// pointing at (x, y); waits for any click, then moves the play timers on by
// the time spent reading.
void showHintScroll(const std::string& text, int x, int y);
// Whether the hint scroll waits for its click now.
bool hintScrollShowing();
// Where the hint scroll goes for a pointed place: out of its way.
int hintScrollTop(int pointedY);
// The pieces of a help line, one per screen line.
std::vector<std::string> splitHintLines(const std::string& text);
// A piece too wide for the scroll broken at spaces into lines of at most
// maxWidth (widthOf measures a text); a word wider than that is broken at the
// letter where it stops fitting, so no line runs past the scroll.
// The shipped hints fit already; a player's own level may bring any text.
std::vector<std::string> wrapHintLine(const std::string& piece, int maxWidth,
                                      const std::function<int(const std::string&)>& widthOf);
