/*
 * Turns the tutorial's lines into a list of page starts plus an ending, then moves a reader's
 * place through that list. The book is built once by a forward scan; turning pages afterwards
 * changes only the place, which may stand one past the last page.
 */
#include "screens/tutorial_book.h"

#include <algorithm>

#include "screens/tutorial_pages.h"

TutorialBook tutorialBook(const std::vector<std::string>& lines) {
    TutorialBook book;
    const int readable = std::min(static_cast<int>(lines.size()), tutorialMaxLines);
    int line = 0;
    while (true) {
        // The screen has always stopped once its line reached the last one it
        // reads: a page ending there closes the tutorial after it.
        if (line >= tutorialMaxLines - 1) {
            book.ending = TutorialEnding::Leave;
            return book;
        }
        // Running out of lines before any end tag keeps the default ending, Blank; so do a stray
        // line between pages and an unclosed page.
        if (line >= readable) return book;
        const std::string tag = tutorialTag(lines[line]);
        if (tag == "END_FILE") {
            book.ending = TutorialEnding::Closing;
            return book;
        }
        if (tag != "START_PAGE") return book;
        const TutorialPage page = tutorialPageAt(lines, line);
        if (!page.found) return book;
        book.pageStarts.push_back(line);
        line = page.endLine + 1;
    }
}

void turnForward(TutorialPlace& place, const TutorialBook& book) {
    if (place.page < book.pageCount()) {
        ++place.page;
        // With two pages and Leave, the press on page 1 reaches 2 and leaves at once.
        if (place.page == book.pageCount() && book.ending == TutorialEnding::Leave)
            place.leave = true;
    } else if (book.ending == TutorialEnding::Closing) {
        place.leave = true;
    }
}

void turnBack(TutorialPlace& place) {
    if (place.page > 0) --place.page;
}

std::string tutorialPageCounter(int page, int pageCount) {
    return std::to_string(page + 1) + " / " + std::to_string(pageCount);
}
