// The tutorial file's pages as the screen reads them.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "screens/tutorial_pages.h"

namespace {

using Lines = std::vector<std::string>;

// A line without a leading star has no tag, and a star with nothing behind it gives the same empty
// result. A second colon belongs to the value, so "*a:b:c" has the tag "a".
TEST(TutorialPages, TagsAreTheTextBetweenTheStarAndTheFirstColon) {
    const std::vector<std::pair<std::string, std::string>> cases = {{"*START_PAGE", "START_PAGE"},
                                                                    {"*IMAGE:3", "IMAGE"},
                                                                    {"*END_FILE", "END_FILE"},
                                                                    {"*a:b:c", "a"},
                                                                    {"plain text", ""},
                                                                    {"", ""},
                                                                    {"*", ""}};
    for (const auto& [line, tag] : cases) EXPECT_EQ(tutorialTag(line), tag) << line;
}

TEST(TutorialPages, TextAndPicturesOfAPage) {
    const Lines lines = {"*START_PAGE", "first", "*IMAGE:3", "second", "*END_PAGE", "*END_FILE"};
    // The second argument is the index of the page's first line, and endLine is an index into the
    // same list: "*END_PAGE" is entry 4.
    const TutorialPage page = tutorialPageAt(lines, 0);
    ASSERT_TRUE(page.found);
    EXPECT_EQ(page.endLine, 4);
    ASSERT_EQ(page.texts.size(), 2u);
    EXPECT_EQ(page.texts[0].text, "first");
    EXPECT_EQ(page.texts[0].y, 50);
    // Rows are 20 pixels apart starting at 50. "first" is row 0, the picture takes row 1 at 70,
    // and "second" lands on row 2 at 90.
    EXPECT_EQ(page.texts[1].y, 90) << "the picture line takes its row too";
    EXPECT_EQ(page.pictures, std::vector<int>{3});
    EXPECT_EQ(tutorialPictureX(640, 1, 0), 320 - 40 - 64 + 80);
}

// "*SCENE:n" names the page's large picture; it is no icon, and a page
// without one shows none.
TEST(TutorialPages, TheSceneOfAPage) {
    struct Case {
        const char* what;
        Lines lines;
        int scene;
        std::vector<int> pictures;
    };
    const std::vector<Case> cases = {
        {"a scene under the text", {"*START_PAGE", "text", "*SCENE:4", "*END_PAGE"}, 4, {}},
        {"icons and no scene", {"*START_PAGE", "*IMAGE:2", "*END_PAGE"}, 0, {2}},
        {"a scene beside icons", {"*START_PAGE", "*IMAGE:2", "*SCENE:3", "*END_PAGE"}, 3, {2}},
        {"a scene without a number", {"*START_PAGE", "*SCENE", "*END_PAGE"}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TutorialPage page = tutorialPageAt(c.lines, 0);
        ASSERT_TRUE(page.found);
        // Scene 0 means that the page has none, and a "*SCENE" line without a number gives the
        // same 0.
        EXPECT_EQ(page.scene, c.scene);
        EXPECT_EQ(page.pictures, c.pictures);
    }
    const TutorialPage page =
        tutorialPageAt({"*START_PAGE", "first", "*SCENE:1", "second", "*END_PAGE"}, 0);
    ASSERT_EQ(page.texts.size(), 2u);
    EXPECT_EQ(page.texts[1].y, 90) << "the scene line takes its row like any other";
}

TEST(TutorialPages, PagesThatCannotBeShown) {
    struct Case {
        const char* name;
        Lines lines;
    };
    // The page does have an end, at index 250, but it lies beyond the lines read, so the page
    // counts as unclosed.
    Lines farEnd(260, "text");
    farEnd[0] = "*START_PAGE";
    farEnd[250] = "*END_PAGE";  // past the lines the screen reads
    const std::vector<Case> cases = {
        {"no end of page", {"*START_PAGE", "text", "more"}},
        {"end of page beyond the 200th line", farEnd},
    };
    for (const Case& c : cases) EXPECT_FALSE(tutorialPageAt(c.lines, 0).found) << c.name;
}

TEST(TutorialPages, PictureLinesWhateverTheirTagAndAtMostTwenty) {
    Lines lines = {"*START_PAGE", "*IMAGE", "*OTHER:7", "*IMAGE:x", "*IMAGE:-2"};
    // Together with the four lines above this makes 34 pictures, 14 more than a page keeps.
    for (int i = 0; i < 30; ++i) lines.push_back("*IMAGE:" + std::to_string(i % 16));
    lines.push_back("*END_PAGE");
    const TutorialPage page = tutorialPageAt(lines, 0);
    ASSERT_TRUE(page.found);
    ASSERT_EQ(page.pictures.size(), 20u) << "the first twenty are kept";
    // A missing or unreadable number gives 0, "*OTHER:7" still gives picture 7, and -2 is kept as
    // it is. The last two values, 0 and 1, come from the loop.
    EXPECT_EQ((std::vector<int>{page.pictures.begin(), page.pictures.begin() + 6}),
              (std::vector<int>{0, 7, 0, -2, 0, 1}));
    EXPECT_TRUE(page.texts.empty());
}

// Numbers past the int range name no picture: clamped, never wrapped into a
// small frame number.
TEST(TutorialPages, PictureNumbersPastTheIntRangeAreClamped) {
    // 4294967299 is 2 to the 32nd plus 3, so cutting it to 32 bits would show picture 3.
    const Lines lines = {"*START_PAGE", "*IMAGE:99999999999999999999", "*IMAGE:4294967299",
                         "*IMAGE:-99999999999", "*END_PAGE"};
    const TutorialPage page = tutorialPageAt(lines, 0);
    ASSERT_TRUE(page.found);
    EXPECT_EQ(page.pictures, (std::vector<int>{INT_MAX, INT_MAX, INT_MIN}));
}

// The pitch does not depend on how many pictures share the row. With a count of 1 there is no
// neighbour to compare, so the inner loop is skipped.
TEST(TutorialPages, PicturesSitOnAnEightyPixelPitch) {
    for (int count : {1, 2, 5}) {
        for (int i = 1; i < count; ++i)
            EXPECT_EQ(tutorialPictureX(640, count, i) - tutorialPictureX(640, count, i - 1), 80);
    }
    // Each picture moves the row's start 40 pixels left of the middle: two on an 800 pixel screen
    // start at 400 - 80 - 64 + 80 = 336.
    EXPECT_EQ(tutorialPictureX(800, 2, 0), 400 - 80 - 64 + 80);
}

}  // namespace
