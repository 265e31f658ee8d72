#pragma once
// The tutorial as a reader pages through it: the pages in file order, what
// follows the last one, and turning forward and back one page per press.
#include <string>
#include <vector>

// What the reader finds after the last page.
enum class TutorialEnding {
    Closing,  // "*END_FILE": the closing text, and the next press leaves
    Blank,    // a broken file: nothing more to show, only Escape leaves
    Leave,    // the lines the game reads run out: the tutorial closes at once
};

struct TutorialBook {
    std::vector<int> pageStarts;  // the "*START_PAGE" line of each page, in order
    TutorialEnding ending = TutorialEnding::Blank;

    int pageCount() const { return static_cast<int>(pageStarts.size()); }
};

// The pages met by reading from the first line, each page followed by the
// line after its "*END_PAGE".
TutorialBook tutorialBook(const std::vector<std::string>& lines);

// Where the reader stands: page 0 .. pageCount()-1, or pageCount() for what
// follows the last page.
struct TutorialPlace {
    int page = 0;
    bool leave = false;  // a press past the closing text
};

// One press of "next": the following page; past the closing text, leave.
void turnForward(TutorialPlace& place, const TutorialBook& book);
// One press of "back": the page before; nothing before the first page.
void turnBack(TutorialPlace& place);

// "3 / 9" for the third page of nine.
std::string tutorialPageCounter(int page, int pageCount);
