// The menu widget: row geometry, clicks and what they report, navigation
// through linked rows, and ClearAll.
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/menu.h"
#include "shell_test_support.h"

namespace {

constexpr int buttonWidth = 128;
constexpr int buttonHeight = 32;

// Clears the shared menu state before and after each test, because the current menu, the last
// choice and the last value are globals that would otherwise carry over. The picture is created
// after the base set-up, and the base tear-down runs last.
class MenuTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        resetMenus();
        button = platform::createImage(buttonWidth, buttonHeight, 14, 0);
    }
    void TearDown() override {
        resetMenus();
        ShellTest::TearDown();
    }

    // One press and release between two frames, then one frame of the menu.
    static std::string clickAt(int x, int y, int presses = 1) {
        platform::injectPointer(x, y);
        // Press and release both arrive before Update runs, so the menu has to count presses
        // rather than look at whether the button is still down.
        for (int i = 0; i < presses; ++i) {
            platform::injectMouseButton(platform::kMouseLeft, true);
            platform::injectMouseButton(platform::kMouseLeft, false);
        }
        return tmenu::Update();
    }

    platform::ImageHandle button;
};

// With no picture and no rows there is nothing to hit, so the row height is 0 and a click inside
// the would-be area gives an empty key.
TEST_F(MenuTest, AMenuWithoutItemsOrPictureDrawsNothingAndReportsNothing) {
    MenuPtr menu = tmenu::Create(100, 100, nullptr, 0, 1);
    EXPECT_EQ(menuRowSize(*menu).height, 0);
    EXPECT_EQ(clickAt(110, 110), "");
    EXPECT_EQ(menuChoice, "");
}

// Rows of a 128 x 32 picture at (100, 50): the first covers y 51..81 and
// x 101..227, the second y 83..113; the edges belong to no row.
TEST_F(MenuTest, AClickReportsOnlyTheRowStrictlyUnderThePointer) {
    MenuPtr menu = tmenu::Create(100, 50, button, 0, 1);
    menu->AddItemText("One", "ONE", nullptr);
    // An empty key falls back to the label in capitals, so this row reports TWO.
    menu->AddItemText("Two", "", nullptr);
    struct Case {
        int x, y;
        std::string key;
    };
    // y 82 is the edge shared by the two rows and hits neither; 101,51 and 227,113 are the
    // outermost corners that still count.
    const std::vector<Case> cases = {{150, 60, "ONE"}, {150, 100, "TWO"}, {150, 50, ""},
                                     {150, 82, ""},    {150, 114, ""},    {100, 60, ""},
                                     {228, 60, ""},    {101, 51, "ONE"},  {227, 113, "TWO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(clickAt(c.x, c.y), c.key);
        // A miss also empties menuChoice, so the previous row's key does not linger.
        EXPECT_EQ(menuChoice, c.key);
        // The click is used up, on the row or not.
        EXPECT_EQ(tmenu::Update(), "");
    }
}

TEST_F(MenuTest, ValueRowsStepByHalfAndStayInTheirRange) {
    MenuPtr menu = tmenu::Create(100, 50, button, 0, 1);
    // The numbers are the starting value, the lowest, the highest and the step.
    MenuPtr row = menu->AddItemValue("Music", "MUSIC", 50, 0, 100, 10);
    struct Case {
        int start, x, expected;
    };
    // Left half: x 101..163; right half from 164 on.
    const std::vector<Case> cases = {{50, 120, 40},  {50, 200, 60}, {100, 200, 100}, {0, 120, 0},
                                     {95, 200, 100}, {5, 120, 0},   {50, 163, 40},   {50, 164, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " at x " + std::to_string(c.x));
        row->value = c.start;
        // This lies outside the row's range, so the check below passes only if the click wrote the
        // value.
        menuValue = -1;
        // The row reports its key even when the value is already at its limit and cannot change.
        EXPECT_EQ(clickAt(c.x, 60), "MUSIC");
        EXPECT_EQ(row->value, c.expected);
        EXPECT_EQ(menuValue, c.expected);
    }
}

// The row starts on label 0, so three clicks show 1, 2 and then 0 again, each time reporting the
// same key with the new index in menuValue.
TEST_F(MenuTest, ACyclerWrapsToItsFirstLabel) {
    MenuPtr menu = tmenu::Create(100, 50, button, 0, 1);
    std::vector<std::string> labels = {"'Flip -1'", "Flip 0", "Flip 1"};
    MenuPtr row = menu->AddItemCycler(labels, "FLIPMODE", nullptr);
    EXPECT_EQ(labels[0], "Flip -1");  // unquoted in the caller's list too
    const std::vector<std::pair<int, std::string>> steps = {
        {1, "Flip 0"}, {2, "Flip 1"}, {0, "Flip -1"}};
    for (const auto& [index, label] : steps) {
        EXPECT_EQ(clickAt(150, 60), "FLIPMODE");
        EXPECT_EQ(menuValue, index);
        EXPECT_EQ(row->shownLabel(), label);
    }
}

TEST_F(MenuTest, QuotesComeOffTheLabelButStayInTheKey) {
    MenuPtr menu = tmenu::Create(100, 50, button, 0, 1);
    // The key is left empty and so is made from the label as given, before its quotes come off.
    MenuPtr row = menu->AddItemText("'Go on'", "", nullptr);
    EXPECT_EQ(row->testo, "Go on");
    EXPECT_EQ(row->ritorno, "'GO ON'");
    EXPECT_EQ(clickAt(150, 60), "'GO ON'");
}

TEST_F(MenuTest, AWideLabelWidensPictureAndHitBoxAlikeOnBothSides) {
    MenuPtr menu = tmenu::Create(100, 50, button, 0, 1);
    MenuPtr narrow = menu->AddItemText("Ok", "OK", nullptr);
    EXPECT_EQ(narrow->x, 100);
    EXPECT_EQ(narrow->x2, 100 + buttonWidth);
    std::string label = "A label far wider than any button";
    while (platform::textWidth(label) <= buttonWidth) label += " and wider";
    MenuPtr wide = menu->AddItemText(label, "WIDE", nullptr);
    // This is how far the left edge moved out. The right edge must move by the same amount, which
    // keeps the row centred where a narrow one would be.
    const int shift = 100 - wide->x;
    EXPECT_GT(shift, 0);
    EXPECT_EQ(wide->x2, 100 + buttonWidth + shift);
    // The scale has to exceed label width over picture width, so the stretched picture leaves some
    // room around the text.
    EXPECT_GT(wide->sSize, static_cast<float>(platform::textWidth(label)) / buttonWidth);
    EXPECT_EQ(wide->nSize, wide->sSize);
}

// A cycler's button holds whichever label it shows: a label wider than the
// picture widens picture and hit box on both sides, as for a text row, and
// every label is centred on the button (the display mode in Spanish is one).
TEST_F(MenuTest, ACyclerWidensItsPictureOnBothSidesForItsWidestLabel) {
    MenuPtr menu = tmenu::Create(100, 50, button, 0, 1);
    std::vector<std::string> narrow = {"Ok", "No"};
    MenuPtr plain = menu->AddItemCycler(narrow, "PLAIN", nullptr);
    EXPECT_EQ(plain->x, 100);
    EXPECT_EQ(plain->x2, 100 + buttonWidth);
    std::string wide = "A label far wider than any button";
    while (platform::textWidth(wide) <= buttonWidth) wide += " and wider";
    std::vector<std::string> labels = {"Ok", wide};
    // The wide label comes second and is not the one shown at first, so the width must be taken
    // from the whole list.
    MenuPtr row = menu->AddItemCycler(labels, "WIDE", nullptr);
    const int shift = 100 - row->x;
    EXPECT_GT(shift, 0);
    EXPECT_EQ(row->x2, 100 + buttonWidth + shift);
    EXPECT_GT(row->sSize, static_cast<float>(platform::textWidth(wide)) / buttonWidth);
    EXPECT_EQ(row->nSize, row->sSize);
    // The click at the end of each pass moves the cycler on, so the first pass measures the short
    // label and the second the wide one.
    for (int shown = 0; shown < 2; ++shown) {
        const int left = row->CalcJustify(row->x, 0);
        const int labelWidth = platform::textWidth(row->shownLabel());
        EXPECT_GE(left, row->x);
        EXPECT_LE(left + labelWidth, row->x2);
        // The button's centre is 100 + 64 = 164; one pixel of tolerance absorbs the integer
        // halving.
        EXPECT_NEAR(left + labelWidth / 2, 100 + buttonWidth / 2, 1) << row->shownLabel();
        // y 92 falls in the second row, which covers 83 to 113 below the plain cycler.
        EXPECT_EQ(clickAt(100 + buttonWidth / 2, 60 + 32), "WIDE");
    }
    // Fitting the same labels again leaves the row where it was.
    row->ChangeItems(labels);
    // Widening must start from the original position. If it started from the widened box, each
    // call would push the edges further out.
    EXPECT_EQ(row->x, 100 - shift);
    EXPECT_EQ(row->x2, 100 + buttonWidth + shift);
}

TEST_F(MenuTest, TwoClicksInOneFrameMakeOneReport) {
    MenuPtr menu = tmenu::Create(100, 50, button, 0, 1);
    MenuPtr row = menu->AddItemButton("Sound", "SOUND", 1, nullptr);
    EXPECT_EQ(clickAt(150, 60, 2), "SOUND");
    // The button starts at 1, so two toggles would bring it back to 1 and hide the double count.
    EXPECT_EQ(row->status, 0);  // toggled once, not twice
    // The second press must not be left over for the next frame.
    EXPECT_EQ(tmenu::Update(), "");
}

// Both menus exist before their rows are added, because each one links to the other. The two
// clicks land on the same spot, so a different key shows that a different menu received the second
// one.
TEST_F(MenuTest, ALinkedRowReportsItsKeyAndShowsItsMenuFromTheNextFrame) {
    MenuPtr main = tmenu::Create(100, 50, button, 0, 1);
    MenuPtr options = tmenu::Create(100, 50, button, 0, 1);
    main->AddItemText("Options", "OPTIONS", options);
    options->AddItemText("Back", "BACK", main);
    // Settles which of the two menus is shown, whichever one creation left current.
    main->Selected();
    EXPECT_EQ(clickAt(150, 60), "OPTIONS");
    EXPECT_EQ(menuCurrent, options);
    EXPECT_EQ(clickAt(150, 60), "BACK");
    EXPECT_EQ(menuCurrent, main);
}

TEST_F(MenuTest, AfterClearAllNothingIsShownUntilAMenuIsSelected) {
    MenuPtr menu = tmenu::Create(100, 50, button, 0, 1);
    menu->AddItemText("One", "ONE", nullptr);
    tmenu::ClearAll();
    // The test's own pointer keeps the menu alive, but its rows are dropped, and it can be filled
    // and selected again below.
    EXPECT_TRUE(menu->kids.empty());
    EXPECT_EQ(clickAt(150, 60), "");
    EXPECT_TRUE(currentMenuRows().empty());
    menu->AddItemText("Again", "AGAIN", nullptr);
    menu->Selected();
    EXPECT_EQ(clickAt(150, 60), "AGAIN");
}

TEST_F(MenuTest, TheRowsOfTheCurrentMenuAreListedWithWhereTheyAre) {
    MenuPtr menu = tmenu::Create(100, 50, button, 0, 1);
    menu->AddItemText("One", "one", nullptr);
    std::vector<std::string> labels = {"A", "B"};
    // Setting the index directly picks the second label without a click, so the listing must read
    // the label now shown.
    menu->AddItemCycler(labels, "CYCLE", nullptr)->item_current = 1;
    const std::vector<MenuRowInfo> rows = currentMenuRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, "ONE");
    // This is the picture's edge, one pixel above the first y that accepts a click.
    EXPECT_EQ(rows[0].top, 50);
    EXPECT_EQ(rows[0].height, buttonHeight);
    EXPECT_EQ(rows[1].label, "B");
    EXPECT_EQ(rows[1].top, 50 + buttonHeight);
}

}  // namespace
