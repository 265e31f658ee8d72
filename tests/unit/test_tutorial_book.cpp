// The tutorial's pages in reading order and turning them forward and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/tutorial_book.h"

namespace {

using Lines = std::vector<std::string>;

Lines pages(int count, const char* after) {
    Lines lines;
    for (int i = 0; i < count; ++i)
        for (const char* line : {"*START_PAGE", "text", "*SCENE:1", "*END_PAGE"})
            lines.push_back(line);
    if (after) lines.push_back(after);
    return lines;
}

TEST(TutorialBook, PagesAndWhatFollowsThem) {
    struct Case {
        const char* what;
        Lines lines;
        std::vector<int> starts;
        TutorialEnding ending;
    };
    Lines unclosed = pages(2, "*START_PAGE");
    unclosed.push_back("no end");
    // A page whose end is the 199th line: the screen stops right after it.
    Lines atTheLimit(199, "text");
    atTheLimit[0] = "*START_PAGE";
    atTheLimit[198] = "*END_PAGE";
    const std::vector<Case> cases = {
        {"three pages and the end", pages(3, "*END_FILE"), {0, 4, 8}, TutorialEnding::Closing},
        {"no end line", pages(2, nullptr), {0, 4}, TutorialEnding::Blank},
        {"a page without its end", unclosed, {0, 4}, TutorialEnding::Blank},
        {"text between pages", pages(1, "stray"), {0}, TutorialEnding::Blank},
        {"no tags at all", {"just", "text"}, {}, TutorialEnding::Blank},
        {"a page ending on the last line read", atTheLimit, {0}, TutorialEnding::Leave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TutorialBook book = tutorialBook(c.lines);
        EXPECT_EQ(book.pageStarts, c.starts);
        EXPECT_EQ(book.ending, c.ending);
    }
}

// Pages count from 0: with three pages the last one is 2, and place 3 stands for the closing text.
// Turning back takes no book, since its one limit is page 0.
TEST(TutorialBook, TurningForwardAndBack) {
    const TutorialBook book = tutorialBook(pages(3, "*END_FILE"));
    TutorialPlace place;
    turnBack(place);
    EXPECT_EQ(place.page, 0) << "nothing before the first page";
    turnForward(place, book);
    turnForward(place, book);
    EXPECT_EQ(place.page, 2);
    turnBack(place);
    EXPECT_EQ(place.page, 1);
    turnForward(place, book);
    turnForward(place, book);
    EXPECT_EQ(place.page, 3) << "the closing text";
    EXPECT_FALSE(place.leave);
    turnBack(place);
    EXPECT_EQ(place.page, 2) << "back from the closing text to the last page";
    // From page 2 the first press shows the closing text and the second asks to leave.
    turnForward(place, book);
    turnForward(place, book);
    EXPECT_TRUE(place.leave);
}

TEST(TutorialBook, WhereTheBookEndsDecidesTheLastPress) {
    TutorialBook blank = tutorialBook(pages(1, nullptr));
    TutorialPlace place;
    // Two presses in a one-page book end at place 1: the second neither counts further nor leaves.
    turnForward(place, blank);
    turnForward(place, blank);
    EXPECT_EQ(place.page, 1);
    EXPECT_FALSE(place.leave) << "a broken file is left only with Escape";

    Lines atTheLimit(199, "text");
    atTheLimit[0] = "*START_PAGE";
    atTheLimit[198] = "*END_PAGE";
    // Back to page 0, so that the place reached in the blank book does not carry over.
    place = {};
    // One press from the single page is enough here, with no closing text in between.
    turnForward(place, tutorialBook(atTheLimit));
    EXPECT_TRUE(place.leave) << "past the lines read, the tutorial closes at once";
}

TEST(TutorialBook, TheCounterReadsPageOfPages) {
    EXPECT_EQ(tutorialPageCounter(0, 9), "1 / 9");
    EXPECT_EQ(tutorialPageCounter(2, 9), "3 / 9");
}

}  // namespace
