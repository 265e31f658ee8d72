// The command queue, the bar and the placed commands.
#include <vector>

#include "app/script_verbs.h"
#include "effects/particles.h"
#include "level/custom_level.h"
#include "level/level_codes.h"
#include "level/level_model.h"
#include "level_test_support.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/script.h"
#include "play/command_bar.h"
#include "play/command_bar_layout.h"
#include "play/entity_order.h"
#include "play/entity_steps.h"
#include "play/goals.h"
#include "play/play_state.h"
#include "screens/title_screen.h"
#include "shell/random.h"
#include "shell/text_numbers.h"

namespace {

// Fixture for the queue, the bar and the placed commands. The state under test is global
// (commandQueue, heldCommand, entityList, placedCommandList, gameMode), which is why the helpers
// are static and hand little or nothing back. A test that changes another global, such as the
// clock mode or the script, puts it back itself at its end.
class CommandBarTest : public LevelTest {
protected:
    // The base set-up runs first so that the mode and the level chosen here are the ones a test
    // starts with. The level is 10 cells wide and 8 high, so (9, 7) is its last cell. Tests that
    // need another mode set gameMode again themselves.
    void SetUp() override {
        LevelTest::SetUp();
        gameMode = 1;
        makeLevel(10, 8, 1);
    }

    // Builds the queue by hand instead of through addQueuedCommand, so the size limit, the timing
    // draw and the redeal are all bypassed and no random number is used up. The first code becomes
    // the front of the queue, the oldest command. valore keeps its constructed value, which the
    // tests expect to read as commandPermanent.
    static void fillQueue(const std::vector<int>& codes) {
        commandQueue.clear();
        for (int code : codes) {
            auto command = std::make_shared<tavailCommand>();
            command->tipo = command->icona = code;
            command->scala = 0.5f;
            commandQueue.push_back(command);
        }
    }

    // Puts an entity straight into entityList without any set-up step, so only the five fields
    // given here are filled in and status keeps its constructed value. The order of calls is the
    // order of the list, which the blocking test depends on.
    static EntityPtr standing(int tipo, int x, int y, int par1 = 0) {
        auto entity = std::make_shared<tentity>();
        entity->tipo = tipo;
        entity->x = x;
        entity->y = y;
        entity->par1 = par1;
        appendEntity(entity);
        return entity;
    }

    // Both edges of the click are injected before any handler runs. The bar code therefore has to
    // act on the recorded press; looking at whether the button is down at that moment would miss
    // the click.
    static void clickAt(int x, int y) {
        platform::injectPointer(x, y);
        platform::injectMouseButton(platform::kMouseLeft, true);
        platform::injectMouseButton(platform::kMouseLeft, false);
    }
};

// Nine commands are the limit for arrows: each of the four arrow codes is offered once and the
// size stays 9. Bridges pass that limit, so two of them bring the queue to 11, and they arrive at
// the back as permanent commands.
TEST_F(CommandBarTest, AFullQueueRefusesArrowsButTakesBridges) {
    fillQueue(std::vector<int>(9, 1));
    for (int code = 1; code <= 4; ++code) addQueuedCommand(code);
    EXPECT_EQ(commandQueue.size(), 9u);
    addQueuedCommand(commandBridge);
    addQueuedCommand(commandBridge);
    ASSERT_EQ(commandQueue.size(), 11u);
    EXPECT_EQ(commandQueue.back()->tipo, commandBridge);
    EXPECT_EQ(commandQueue.back()->valore, commandPermanent);
}

// The outcome hangs on random draws, so 200 seeds are tried. Five equal codes are the strongest
// reason to redeal one, yet with a queue this short every command must stay a 3 and none may
// become timed.
TEST_F(CommandBarTest, AShortQueueIsNeverTimedNorBalanced) {
    for (int seed = 1; seed <= 200; ++seed) {
        shell::seedRandom(seed);
        fillQueue({3, 3, 3, 3});
        addQueuedCommand(3);
        ASSERT_EQ(commandQueue.size(), 5u);
        for (const CommandPtr& command : commandQueue) {
            EXPECT_EQ(command->tipo, 3);
            EXPECT_EQ(command->valore, commandPermanent);
        }
    }
}

// Predicts the redeal by replaying the generator: with seed 77 the first draw (1 to 10) goes to
// the timing and the second (1 to 4) is the new code. The same seed is set again before the call,
// so addQueuedCommand must draw in exactly this order. An extra draw placed before either one
// would break the prediction.
TEST_F(CommandBarTest, TheFourthOfOneCodeInSixIsDealtAgain) {
    shell::seedRandom(77);
    shell::randomInt(1, 10);  // the timed draw
    const int redealt = shell::randomInt(1, 4);
    shell::seedRandom(77);
    fillQueue({3, 3, 3, 3, 1, 2});
    addQueuedCommand(1);
    ASSERT_EQ(commandQueue.size(), 7u);
    // The queue already holds four 3s among its six commands. The first three stay, the fourth, at
    // index 3, takes the redealt code, and the new 1 goes to the back. The redealt code may itself
    // be a 3, which the comparison allows.
    const std::vector<int> expected = {3, 3, 3, redealt, 1, 2, 1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(commandQueue[i]->tipo, expected[i]) << i;
        EXPECT_EQ(commandQueue[i]->icona, expected[i]) << i;
    }
}

// With eight queued, taking one leaves seven, and the command that was in hand is not put back:
// the size stays 7 and no queue entry is the old bridge. Compare the next test, where the short
// queue does take it back.
TEST_F(CommandBarTest, ClickingASlotWithEightQueuedDropsTheHeldCommand) {
    fillQueue({1, 2, 3, 4, 1, 2, 3, 4});
    auto held = std::make_shared<tavailCommand>();
    held->tipo = held->icona = commandBridge;
    heldCommand = held;
    const CommandPtr first = commandQueue.front();
    // Slot 0 spans x 10 to 42, so 20 lies inside it; y 440 is the height of the bar.
    platform::injectPointer(20, 440);
    platform::injectMouseButton(platform::kMouseLeft, true);
    handleCommandBar();
    EXPECT_EQ(heldCommand, first);
    EXPECT_EQ(commandQueue.size(), 7u);
    for (const CommandPtr& command : commandQueue) EXPECT_NE(command, held);
}

// Two are queued and slot 1 is clicked: the 2 goes into the hand, one command is left, and the old
// arrow returns to make two again. Identity is compared, not just the code, so the very object
// that was held must be back in the queue.
TEST_F(CommandBarTest, WithRoomTheHeldCommandGoesBackToTheQueue) {
    fillQueue({1, 2});
    auto held = std::make_shared<tavailCommand>();
    held->tipo = held->icona = commandLeft;
    heldCommand = held;
    platform::injectPointer(60, 440);  // slot 1
    platform::injectMouseButton(platform::kMouseLeft, true);
    handleCommandBar();
    EXPECT_EQ(heldCommand->tipo, 2);
    ASSERT_EQ(commandQueue.size(), 2u);
    EXPECT_EQ(commandQueue[1], held);
}

// The shoulders walk through the bar: the right one takes the first
// command and puts the held one back at the end, the left one takes the
// last and puts the held one back in front; a full bar keeps no room for
// the held one, as with a click.
TEST_F(CommandBarTest, ShoulderButtonsPickTheNextAndThePreviousCommand) {
    // One complete press: button down, one pass of the bar, button up, then a new input frame, so
    // that the next call counts as a fresh press and not as the same one still held. Gives the
    // code now in hand, or 0 for an empty hand.
    auto press = [](platform::PadButton button) {
        platform::injectPadButton(button, true);
        handleCommandBar();
        platform::injectPadButton(button, false);
        platform::beginInputFrame();
        return heldCommand ? heldCommand->tipo : 0;
    };
    // The codes in the queue from front to back, so that order as well as content can be compared.
    auto codes = [] {
        std::vector<int> list;
        for (const CommandPtr& command : commandQueue) list.push_back(command->tipo);
        return list;
    };
    fillQueue({1, 2, 3, 4});
    heldCommand = nullptr;
    // The pointer is parked over the level, well above the bar, so that it points at no slot and
    // the shoulder buttons alone decide what is picked.
    platform::injectPointer(320, 200);
    EXPECT_EQ(press(platform::PadButton::RightShoulder), 1);
    EXPECT_EQ(codes(), (std::vector<int>{2, 3, 4}));
    // The hand holds 1 and the queue is 2, 3, 4. The 2 is taken from the front and the 1 goes to
    // the end, giving 3, 4, 1.
    EXPECT_EQ(press(platform::PadButton::RightShoulder), 2);
    EXPECT_EQ(codes(), (std::vector<int>{3, 4, 1}));
    // The left button reverses the last step: it takes the 1 from the end and puts the held 2 in
    // front, which restores 2, 3, 4.
    EXPECT_EQ(press(platform::PadButton::LeftShoulder), 1);
    EXPECT_EQ(codes(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(press(platform::PadButton::LeftShoulder), 4);
    EXPECT_EQ(codes(), (std::vector<int>{1, 2, 3}));
    // Holding the shoulder down picks once.
    platform::injectPadButton(platform::PadButton::RightShoulder, true);
    handleCommandBar();
    // The second pass sees no new press and must change nothing. If it picked again, the hand
    // would hold 2 and the queue would read 3, 4, 1.
    handleCommandBar();
    platform::injectPadButton(platform::PadButton::RightShoulder, false);
    EXPECT_EQ(heldCommand->tipo, 1);
    EXPECT_EQ(codes(), (std::vector<int>{2, 3, 4}));

    // Eight are queued and a 1 is still in hand from the steps above. The front command is taken,
    // seven remain, and the former 1 is dropped instead of being added at the end.
    fillQueue({1, 2, 3, 4, 5, 1, 2, 3});
    EXPECT_EQ(press(platform::PadButton::RightShoulder), 1);
    EXPECT_EQ(codes(), (std::vector<int>{2, 3, 4, 5, 1, 2, 3}));
}

TEST_F(CommandBarTest, SlotsAreHitStrictlyInsideTheirSpan) {
    fillQueue({1, 2, 3});
    // Slots start at 10, 58 and 106 and are 32 wide, with both edges excluded: 10 and 42 miss
    // while 11 and 41 hit slot 0. The gap between slots gives -1, and so does 155, which would lie
    // in a fourth slot when only three commands are queued.
    const std::vector<std::pair<int, int>> cases = {{10, -1}, {11, 0},  {41, 0},  {42, -1},
                                                    {59, 1},  {107, 2}, {155, -1}};
    for (auto [x, slot] : cases) EXPECT_EQ(queueSlotAt(x), slot) << x;
}

// However long the queue, every slot (hovered too) ends before the level
// and score plate; up to eight keep their usual spacing, and up to eleven
// (nine arrows and the bridges items bring) stay apart.
TEST(CommandBarLayout, SlotsNeverReachThePlate) {
    for (std::size_t count = 1; count <= 16; ++count) {
        SCOPED_TRACE(count);
        const int last = queueSlotLeft(count - 1, count);
        EXPECT_LE(last + queueHoveredWidth, queuePlateLeft);
        // A single command has no neighbour to measure against, so the normal spacing stands in
        // for it and the checks below still hold.
        const int spacing = count > 1 ? queueSlotLeft(1, count) - queueLeft : queueSlotSpacing;
        if (count <= 8) {
            EXPECT_EQ(spacing, queueSlotSpacing);
        }
        if (count <= 11) {
            // A spacing of at least one slot width means that neighbouring slots do not overlap.
            // Beyond eleven commands the test lets them overlap, as long as the last one stays
            // clear of the plate.
            EXPECT_GE(spacing, queueSlotWidth);
        }
    }
}

TEST(CommandBarLayout, ACommandSlidesOneSlotInAboutAFifthOfASecondAndStops) {
    float shown = 58;
    int ms = 0;
    // The distance is 48 pixels, one slot spacing, walked in frames of 16 ms. The exact comparison
    // with 10 can only end the loop if the slide lands on its target instead of creeping towards
    // it; the 1000 ms limit stops the loop otherwise.
    while (shown != 10.0f && ms < 1000) {
        shown = slideToward(shown, 10, 16);
        ms += 16;
        EXPECT_GE(shown, 10.0f);
    }
    // Time moves in steps of 16, so these bounds allow 144, 160 or 176 ms, that is nine to eleven
    // frames.
    EXPECT_GE(ms, 140);
    EXPECT_LE(ms, 176);
    EXPECT_EQ(slideToward(10, 10, 16), 10.0f);
}

// The oldest command blinks through its last second only.
TEST(CommandBarLayout, TheLeavingCommandBlinksInItsLastSecond) {
    // The expected values fit phases of 125 ms counted down to zero, dimmed when msLeft / 125 is
    // odd: 999 and 875 give 7, 874 gives 6, 130 gives 1 and 124 gives 0. A full 1000 ms is not yet
    // in the last second, and a negative time does not blink at all.
    const std::pair<long long, bool> cases[] = {{-1, false},   {1001, false}, {5000, false},
                                                {1000, false}, {999, true},   {875, true},
                                                {874, false},  {130, true},   {124, false}};
    for (auto [msLeft, dimmed] : cases) EXPECT_EQ(dimmedBeforeDrop(msLeft), dimmed) << msLeft;
}

// The queue shifts while the button is down: the press still takes what
// was under it when it went down, although the pointer has moved on since.
TEST_F(CommandBarTest, APressTakesWhatWasUnderThePointerWhenItWentDown) {
    fillQueue({1, 2, 3, 4});
    const CommandPtr third = commandQueue[2];
    platform::injectPointer(queueSlotLeft(2, 4) + 16, 440);
    platform::injectMouseButton(platform::kMouseLeft, true);
    // After the press the pointer moves over the first slot's column and up out of the bar. A
    // handler reading the current position would not find the third command.
    platform::injectPointer(queueSlotLeft(0, 4) + 16, 300);
    handleCommandBar();
    EXPECT_EQ(heldCommand, third);
    platform::injectMouseButton(platform::kMouseLeft, false);
}

// When the oldest command leaves, the others slide over instead of jumping:
// for a few frames the second one stands between its old slot and its new.
TEST_F(CommandBarTest, WhenTheOldestLeavesTheOthersSlideOver) {
    // Time now moves in 16 ms steps on request, so the number of frames in the slide does not
    // depend on the speed of the machine.
    platform::useSteppedClock(16);
    fillQueue({1, 2, 3, 4, 1, 2, 3});
    queueTimer = platform::millisecs();
    queueShiftInterval = 4000;
    // The first drawing gives the commands their place on the bar. Without it shownX would have no
    // old position to slide away from.
    drawHud();
    const CommandPtr second = commandQueue[1];
    EXPECT_EQ(second->shownX, static_cast<float>(queueSlotLeft(1, 7)));
    const int start = platform::millisecs();
    // Runs frame by frame until the second command has become the first. The limit of 5000 ms lies
    // above the interval of 4000, so a queue that never shifts ends in the failed assertion below
    // and not in an endless loop.
    while (commandQueue.front() != second && platform::millisecs() < start + 5000) {
        platform::advanceClockOneStep();
        drawHud();
    }
    ASSERT_EQ(commandQueue.front(), second);
    EXPECT_GT(platform::millisecs(), start + 4000);
    platform::advanceClockOneStep();
    drawHud();
    // One frame after the shift the command must be strictly between the two slots, neither still
    // at the old one nor already at the new one. Up to eight commands share the same spacing, so
    // the count of 7 gives the right positions even after one has left.
    EXPECT_GT(second->shownX, static_cast<float>(queueSlotLeft(0, 7)));
    EXPECT_LT(second->shownX, static_cast<float>(queueSlotLeft(1, 7)));
    // Twenty frames are 320 ms, well above the 176 ms that the slide may take, so the command must
    // have arrived exactly.
    for (int frame = 0; frame < 20; ++frame) {
        platform::advanceClockOneStep();
        drawHud();
    }
    EXPECT_EQ(second->shownX, static_cast<float>(queueSlotLeft(0, 7)));
    // The clock mode is shared by the whole process; 0 goes back to real time.
    platform::useSteppedClock(0);
}

// The bar names a player's own level as its maker did; its number is only
// the one whose rules it borrows. A name too long for the plate is cut.
TEST_F(CommandBarTest, TheLevelTextNamesAPlayersOwnLevel) {
    langText[textLevelWord] = " Level";
    // The words come from the global language table, so they are set here and the expected texts
    // do not depend on a language file. The leading blank of the level word belongs to the shown
    // text.
    langText[textEditor] = "Editor";
    currentLevel = 3;
    struct Case {
        const char* what;
        bool custom;
        std::string name;
        std::string shown;
    };
    const std::string longName(40, 'W');
    const std::vector<Case> cases = {{"a numbered level", false, "", " Level 3"},
                                     {"one of the player's own", true, "corridor", "corridor"},
                                     {"an unnamed level tested in the editor", true, "", "Editor"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.custom) setCustomLevel("user/levels/x.map", "", "", c.name);
        EXPECT_EQ(hudLevelText(), c.shown);
        // The custom level is global as well. Clearing it in each round keeps a name from one case
        // out of the next.
        clearCustomLevel();
    }
    setCustomLevel("user/levels/x.map", "", "", longName);
    const std::string cut = hudLevelText();
    clearCustomLevel();
    // Needed before the lines below: size() is unsigned, and subtracting 3 from a shorter text
    // would wrap round to a huge position.
    ASSERT_GT(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    // What stands before the dots must be the unchanged beginning of the name, and the text with
    // its dots must fit in 125 pixels.
    EXPECT_EQ(longName.substr(0, cut.size() - 3), cut.substr(0, cut.size() - 3));
    EXPECT_LE(platform::textWidth(cut), 125);
}

// The arrow is placed as permanent and starts out active, so its lifetime cannot be what ends it.
// The trap tile under it finishes it in the very first step.
TEST_F(CommandBarTest, AnArrowOnATrapFloorVanishesOnItsFirstFrame) {
    levelMap.at(3, 3, 0).icona = tileTrap;
    placeCommand(3, 3, commandUp, durationPermanent);
    ASSERT_EQ(placedCommandList.size(), 1);
    EntityPtr command = placedCommandList.toVector().front();
    EXPECT_EQ(command->status, statusActive);
    stepPlacedCommand(command);
    EXPECT_EQ(command->status, statusFinished);
}

TEST_F(CommandBarTest, BlockingFollowsTheLastWordOnTheCell) {
    struct Case {
        std::vector<std::pair<int, int>> standing;  // tipo, par1
        bool blocked;
    };
    // The last entity on the cell with a say decides. A switch blocks and a glyph allows, so
    // switch then glyph is free while glyph then switch is blocked. Walkers and placed commands on
    // their own leave the cell free, as does an empty cell.
    const std::vector<Case> cases = {
        {{}, false},
        {{{kindSpawner, 0}}, true},
        {{{kindBase, 0}}, true},
        {{{kindSwitch, 0}}, true},
        {{{kindBonus, 0}}, true},
        {{{kindCreature, creatureSnapper}}, true},
        {{{kindWalker, 0}}, false},
        {{{kindPlacedCommand, 0}}, false},
        {{{kindSwitch, 0}, {kindCreature, creatureGlyph}}, false},
        {{{kindCreature, creatureGlyph}, {kindSwitch, 0}}, true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        entityList.clear();
        for (auto [tipo, par1] : cases[i].standing) standing(tipo, 4, 2, par1);
        standing(kindSpawner, 5, 2);  // another cell never counts
        EXPECT_EQ(cellBlocksArrow(4, 2), cases[i].blocked) << i;
    }
}

// A bonus blocks its cell while it is active, as the table above shows. Once finished it may still
// be in the list but must no longer count.
TEST_F(CommandBarTest, AFinishedEntityDoesNotBlock) {
    EntityPtr item = standing(kindBonus, 1, 1);
    item->status = statusFinished;
    EXPECT_FALSE(cellBlocksArrow(1, 1));
}

// Both arrows stay in the list although they share a cell, and the newer one comes last. Code that
// reads the list in order therefore meets the most recent arrow at the end.
TEST_F(CommandBarTest, StackedArrowsAreListedInPlacingOrder) {
    placeCommand(2, 2, commandUp, durationPermanent);
    placeCommand(2, 2, commandLeft, durationPermanent);
    std::vector<EntityPtr> placed = placedCommandList.toVector();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed.back()->valore, commandLeft);
}

TEST_F(CommandBarTest, LifetimesByGameModeAndRefillInterval) {
    struct Case {
        int mode, refill;
        bool timed;
        int lifetime;
    };
    // Untimed commands are permanent whatever the mode. Timed ones live 2000 ms in modes 0 and 1;
    // in mode 2 the refill interval matters, with 1500 ms at an interval of 2500 and 1000 ms at
    // 3000 and above.
    const std::vector<Case> cases = {
        {1, 3000, false, durationPermanent},
        {1, 3000, true, 2000},
        {0, 3500, true, 2000},
        {2, 3000, true, 1000},
        {2, 3500, true, 1000},
        {2, 2500, true, 1500},
        {2, 3000, false, durationPermanent},
    };
    for (const Case& c : cases) {
        gameMode = c.mode;
        refillInterval = c.refill;
        EXPECT_EQ(placedCommandLifetime(c.timed), c.lifetime) << c.mode << " " << c.refill;
    }
}

TEST_F(CommandBarTest, ATimedArrowGrowsAndFadesInItsLastHalfSecond) {
    placeCommand(1, 1, commandRight, 2000);
    EntityPtr command = placedCommandList.toVector().front();
    const int placedAt = platform::millisecs();
    // Up to and including 1500 of its 2000 ms the arrow keeps its full value of 100 in par1. The
    // loop leaves the clock one step past that point, where the fade begins.
    while (platform::millisecs() <= placedAt + 1500) {
        stepPlacedCommand(command);
        ASSERT_EQ(command->par1, 100);
        platform::advanceClockOneStep();
    }
    stepPlacedCommand(command);
    // The first step of the fade: par1 drops from 100 to 96, the scale becomes 1.05 and the
    // picture moves two pixels to the left as it grows.
    EXPECT_EQ(command->par1, 96);
    EXPECT_FLOAT_EQ(command->sx, 1.05f);
    EXPECT_FLOAT_EQ(command->xpixel, -2.0f);
    while (platform::millisecs() <= placedAt + 2000) platform::advanceClockOneStep();
    // The clock is now just past the full 2000 ms, so this step must finish the arrow.
    stepPlacedCommand(command);
    EXPECT_EQ(command->status, statusFinished);
}

TEST_F(CommandBarTest, AnArrowOffScreenDoesNotAge) {
    placeCommand(9, 7, commandRight, 2000);
    EntityPtr command = placedCommandList.toVector().front();
    scrollX = 0;
    // The trap tile serves as a probe: a step that handles the arrow finishes it at once, so the
    // status tells whether the step did its work or skipped an arrow out of view.
    levelMap.at(9, 7, 0).icona = tileTrap;
    stepPlacedCommand(command);  // corner at x 576, in view
    EXPECT_EQ(command->status, statusFinished);
    command->status = statusActive;
    command->x = 12;  // corner at 768: out of view
    stepPlacedCommand(command);
    EXPECT_EQ(command->status, statusActive);
}

TEST_F(CommandBarTest, ABridgeFillsAHoleAndAnArrowNeedsFloor) {
    levelMap.at(2, 1, 0).icona = tileNoFloor;
    auto bridge = std::make_shared<tavailCommand>();
    bridge->tipo = bridge->icona = commandBridge;
    heldCommand = bridge;
    // Cells are 64 pixels wide, so 2 * 64 + 10 = 138 and 64 + 10 = 74 point ten pixels into cell
    // (2, 1).
    clickAt(2 * 64 + 10, 64 + 10);
    quietly([] { handleCommandBar(); });
    EXPECT_EQ(levelMap.at(2, 1, 0).icona, tileBridge);
    // The bridge is used up by the click. It changes the tile instead of joining the placed
    // commands, which is why that list is still empty further down.
    EXPECT_FALSE(heldCommand);

    levelMap.at(4, 1, 0).icona = tileNoFloor;
    auto arrow = std::make_shared<tavailCommand>();
    arrow->tipo = arrow->icona = commandDown;
    heldCommand = arrow;
    clickAt(4 * 64 + 10, 64 + 10);
    handleCommandBar();
    // An arrow refused by a hole stays in hand, so the player loses nothing and can click
    // elsewhere, as the next click does on cell (5, 1).
    EXPECT_EQ(heldCommand, arrow);
    EXPECT_EQ(placedCommandList.size(), 0);

    clickAt(5 * 64 + 10, 64 + 10);
    handleCommandBar();
    EXPECT_FALSE(heldCommand);
    ASSERT_EQ(placedCommandList.size(), 1);
    EXPECT_EQ(placedCommandList.toVector().front()->x, 5);
    EXPECT_EQ(placedCommandList.toVector().front()->duration, durationPermanent);
}

TEST_F(CommandBarTest, TheScriptVerbPlacesPermanentOrTimedArrows) {
    setPlaceHandler(placeScriptedCommand);
    // Each line reads frame, verb, column, row, code and lifetime, where -1 means permanent. The
    // first two place arrows. The third names column 40 of a level ten wide and the fourth code 5,
    // which is no arrow; neither adds to the placed list.
    platform::setScript(platform::parseScript("1 place 2 3 3 -1\n1 place 4 3 1 1500\n"
                                              "1 place 40 3 1 0\n1 place 1 1 5 0\n")
                            .commands);
    platform::runScriptFrame(1);
    // The script and its handler are global; both are removed so that they do not act in a later
    // test.
    platform::setScript({});
    setPlaceHandler(nullptr);
    std::vector<EntityPtr> placed = placedCommandList.toVector();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->duration, durationPermanent);
    EXPECT_EQ(placed[0]->valore, commandDown);
    EXPECT_EQ(placed[1]->duration, 1500);
}

}  // namespace
