// The rules of the two bonus games, played frame by frame as a player
// would: a click holds the button over a card or symbol for several frames.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bonus/bonus_screen.h"
#include "bonus/catch_game.h"
#include "bonus/memory_game.h"
#include "shell/random.h"

namespace {

// ---- Memory ---------------------------------------------------------------

// A 4 x 4 game whose cards hold the given symbols, row by row.
MemoryGame memoryWith(const std::vector<int>& values) {
    MemoryGame game;
    game.gridSize = 4;
    // Columns and rows count from 1, so index 5 becomes column 2, row 2. The list of values must
    // hold at least 16 entries.
    for (int i = 0; i < 16; ++i) {
        MemoryCard card;
        card.column = i % 4 + 1;
        card.row = i / 4 + 1;
        card.x = bonusCellLeft(4, card.column);
        card.y = bonusCellTop(card.row);
        card.value = values[i];
        game.cards.push_back(card);
    }
    return game;
}

// Each row holds 1 to 4, so card i matches card i + 4, while two cards in the same row never
// match.
const std::vector<int> twoOfEach = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};

// Six frames with the button held over the card, then two with it up.
void clickCard(MemoryGame& game, int index) {
    const MemoryCard& card = game.cards[index];
    // Cards are 32 pixels wide and high, so 16 pixels in from the corner is the middle, well clear
    // of the edges that do not count.
    const int x = static_cast<int>(card.x) + 16;
    const int y = static_cast<int>(card.y) + 16;
    for (int frame = 0; frame < 6; ++frame) memoryPickPass(game, true, x, y);
    for (int frame = 0; frame < 2; ++frame) memoryPickPass(game, false, x, y);
}

struct MemoryCase {
    const char* name;
    std::vector<int> values;
    std::vector<int> clicks;  // card indices, in order
    int pairs;
    // Counted when a first card is turned, not when a pair is completed, so an unfinished attempt
    // is included.
    int attempts;
    // A whole percentage, rounded down: 3 pairs in 7 attempts is 42.
    int accuracy;
};

TEST(MemoryGameRules, PairsAttemptsAndAccuracy) {
    // In the seven-attempt case, card 0 opens attempt 1 and card 1 is wrong, so the held button
    // makes card 1 open attempt 2, which card 5 completes. The same pattern with cards 2 and 6,
    // then 3 and 7, uses attempts 3 to 6, and the last click on card 0 opens the seventh.
    const std::vector<MemoryCase> cases = {
        {"perfect game",
         twoOfEach,
         {0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15},
         8,
         8,
         100},
        {"no card turned", twoOfEach, {}, 0, 0, 0},
        // A wrong second card, still under the held button, becomes the
        // first card of the next attempt at once.
        {"three pairs in seven attempts", twoOfEach, {0, 1, 5, 0, 2, 6, 0, 3, 7, 0}, 3, 7, 42},
        {"a first pick left at time-out counts", twoOfEach, {0, 4, 1}, 1, 2, 50},
        {"four equal symbols pair any way", std::vector<int>(16, 3), {0, 15, 5, 9}, 2, 2, 100},
        {"a turned card cannot be picked again", twoOfEach, {0, 0, 4}, 1, 1, 100},
    };
    for (const MemoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryGame game = memoryWith(c.values);
        for (int index : c.clicks) clickCard(game, index);
        EXPECT_EQ(game.pairs, c.pairs);
        EXPECT_EQ(game.attempts, c.attempts);
        // With no card turned both numbers are 0, and the accuracy must come out as 0 rather than
        // divide by zero.
        EXPECT_EQ(bonusAccuracy(game.pairs, game.attempts), c.accuracy);
        EXPECT_EQ(bonusPoints(bonusAccuracy(game.pairs, game.attempts)), c.accuracy * 10);
    }
}

TEST(MemoryGameRules, TheGameEndsWithTheLastPairOrTheTime) {
    MemoryGame game = memoryWith(twoOfEach);
    game.startTime = 1000;
    // This loop makes four pairs and the next one three more, which leaves only cards 11 and 15.
    // The game is then one pair short, so the two time checks depend on the clock alone.
    for (int i = 0; i < 4; ++i) {
        clickCard(game, i);
        clickCard(game, i + 4);
    }
    for (int i = 8; i < 11; ++i) {
        clickCard(game, i);
        clickCard(game, i + 4);
    }
    // The limit itself still belongs to the game; it is over one millisecond later.
    EXPECT_FALSE(memoryGameOver(game, 1000 + memoryTimeLimitMs));
    EXPECT_TRUE(memoryGameOver(game, 1001 + memoryTimeLimitMs));
    clickCard(game, 11);
    clickCard(game, 15);
    // Only 1 ms has passed since the start, so it must be the eighth pair that ends the game.
    EXPECT_TRUE(memoryGameOver(game, 1001));
}

// After a wrong pair the button, still held over the second card, turns it
// again at once as the first card of a new attempt.
TEST(MemoryGameRules, HoldingAfterAWrongPairPicksTheCardAgain) {
    MemoryGame game = memoryWith(twoOfEach);
    clickCard(game, 0);
    const MemoryCard& second = game.cards[1];
    // Single passes are used instead of clickCard, because its six held frames would run past the
    // moment when both cards are face down.
    memoryPickPass(game, true, static_cast<int>(second.x) + 16, static_cast<int>(second.y) + 16);
    EXPECT_EQ(game.cards[1].faceUp, 0) << "the wrong card is turned back before it is drawn";
    EXPECT_EQ(game.cards[0].faceUp, 0);
    memoryPickPass(game, true, static_cast<int>(second.x) + 16, static_cast<int>(second.y) + 16);
    EXPECT_EQ(game.cards[1].faceUp, 1);
    EXPECT_EQ(game.firstPick, 1);
    // Turning card 0 was the first attempt, and turning card 1 again opens the second.
    EXPECT_EQ(game.attempts, 2);
}

TEST(MemoryGameRules, CardEdgesAreOutside) {
    MemoryGame game = memoryWith(twoOfEach);
    const MemoryCard& card = game.cards[0];
    const int left = static_cast<int>(card.x);
    const int top = static_cast<int>(card.y);
    // Each point lies on the middle of one side, so only one coordinate is on the edge at a time.
    // The hit area is strict on all four sides: from left + 1 to left + 31, and likewise
    // downwards.
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {left, top + 16}, {left + 32, top + 16}, {left + 16, top}, {left + 16, top + 32}}) {
        memoryPickPass(game, true, x, y);
    }
    // Turning a first card already counts an attempt, so 0 shows that none of the four points
    // picked the card.
    EXPECT_EQ(game.attempts, 0);
}

TEST(MemoryGameRules, GridSizeByLevel) {
    // 65 and 66 pin the step from the 4 x 4 grid to the 8 x 8 one.
    const std::map<int, int> sizes = {{1, 4}, {32, 4}, {33, 4}, {65, 4}, {66, 8}, {90, 8}};
    for (auto [level, size] : sizes) EXPECT_EQ(memoryGridSize(level), size) << level;
}

TEST(MemoryGameRules, EveryDealPairsUpAndFillsTheGrid) {
    for (int gridSize : {4, 8}) {
        for (std::uint32_t seed : {1u, 2u, 77u}) {
            shell::seedRandom(seed);
            const std::vector<MemoryCard> cards = dealMemoryCards(gridSize);
            ASSERT_EQ(cards.size(), static_cast<std::size_t>(gridSize * gridSize));
            std::map<int, int> perValue;
            std::map<std::pair<int, int>, int> perCell;
            for (const MemoryCard& card : cards) {
                ++perValue[card.value];
                ++perCell[{card.column, card.row}];
                EXPECT_EQ(card.faceUp, 0);
                EXPECT_GE(card.value, 1);
                EXPECT_LE(card.value, 4);
            }
            // As many different cells as cards means that no two cards share a cell.
            EXPECT_EQ(perCell.size(), cards.size());
            // A symbol may appear more than twice, since 16 or 64 cards share four symbols. An
            // even count is what matters: an odd one would leave a card without a partner and the
            // grid could not be cleared.
            for (auto [value, count] : perValue) EXPECT_EQ(count % 2, 0) << value;
        }
    }
    // The random generator is shared, so it is seeded again before each deal; the same seed must
    // give the same symbols in the same order.
    shell::seedRandom(5);
    const std::vector<MemoryCard> first = dealMemoryCards(4);
    shell::seedRandom(5);
    const std::vector<MemoryCard> again = dealMemoryCards(4);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].value, again[i].value);
}

// ---- Catch ----------------------------------------------------------------

CatchSymbol symbolAt(const CatchGame& game, int column, int row, int value, int born) {
    // The symbol's cell is not marked here; a test that places symbols by hand also has to set
    // game.occupied[column][row].
    CatchSymbol symbol;
    symbol.column = column;
    symbol.row = row;
    symbol.x = bonusCellLeft(game.gridSize, column);
    symbol.y = bonusCellTop(row);
    symbol.value = value;
    symbol.lifetime = 2000;
    symbol.born = born;
    return symbol;
}

// The button held over (column, row) for the given frames, 16 ms apart.
int holdOver(CatchGame& game, int column, int row, int frames, int& now) {
    int caught = 0;
    const int x = static_cast<int>(bonusCellLeft(game.gridSize, column)) + 16;
    const int y = static_cast<int>(bonusCellTop(row)) + 16;
    // The caller's clock moves along with the frames, so calls in a row continue in time: eight
    // frames from 100 leave now at 228.
    for (int frame = 0; frame < frames; ++frame, now += 16) {
        caught += static_cast<int>(catchSymbolPass(game, now, true, x, y).caught.size());
    }
    return caught;
}

TEST(CatchGameRules, OnlyTargetsAreCaughtAndEachOnlyOnce) {
    // The target symbol is 2, so of the two symbols placed below only the second can be caught.
    CatchGame game = newCatchGame(8, 2, 0);
    game.symbols = {symbolAt(game, 1, 1, 3, 0), symbolAt(game, 2, 1, 2, 0)};
    game.occupied[1][1] = game.occupied[2][1] = 1;
    int now = 100;
    EXPECT_EQ(holdOver(game, 1, 1, 8, now), 0) << "not the target: nothing happens";
    EXPECT_EQ(game.symbols.size(), 2u);
    EXPECT_EQ(holdOver(game, 2, 1, 8, now), 1);
    EXPECT_EQ(game.hits, 1);
    ASSERT_EQ(game.symbols.size(), 1u) << "a caught target leaves in the frame it is caught";
    EXPECT_EQ(game.occupied[2][1], 0);
    EXPECT_EQ(game.occupied[1][1], 1);
}

TEST(CatchGameRules, ExpiredSymbolsLeaveAndCannotBeCaught) {
    CatchGame game = newCatchGame(8, 2, 0);
    game.symbols = {symbolAt(game, 3, 3, 2, 0)};
    game.occupied[3][3] = 1;
    // Born at 0 with a lifetime of 2000, the symbol has expired at 2001. Expiry must win over the
    // button held on it in the same frame, and its cell must be freed.
    int now = 2001;
    EXPECT_EQ(holdOver(game, 3, 3, 1, now), 0);
    EXPECT_TRUE(game.symbols.empty());
    EXPECT_EQ(game.occupied[3][3], 0);
}

TEST(CatchGameRules, OneSpawnAttemptPerFiftyMsAndOccupiedCellsLoseIt) {
    CatchGame game = newCatchGame(8, 0, 0);
    game.gridSize = 1;  // a single cell: the second spawn must find it taken
    shell::seedRandom(3);
    catchSpawnStep(game, 8, 50);
    EXPECT_TRUE(game.symbols.empty()) << "not yet more than 50 ms";
    catchSpawnStep(game, 8, 51);
    ASSERT_EQ(game.symbols.size(), 1u);
    // The lifetime at level 8 is 3000 - 8 * 10 = 2920 ms.
    EXPECT_EQ(game.symbols[0].lifetime, 2920);
    // The last spawn was at 51, so 100 is only 49 ms later and too early, while 102 is 51 ms later
    // and makes an attempt that finds the cell taken.
    catchSpawnStep(game, 8, 100);
    catchSpawnStep(game, 8, 102);
    EXPECT_EQ(game.symbols.size(), 1u);
    EXPECT_EQ(game.lastSpawn, 102) << "a lost spawn still restarts the wait";
}

TEST(CatchGameRules, TargetsSpawnedCountEveryTargetThatAppeared) {
    CatchGame game = newCatchGame(30, 4, 0);
    shell::seedRandom(9);
    int targets = 0;
    // Steps of 51 ms are just over the 50 ms wait, so every call makes a spawn attempt.
    for (int now = 51; now < 15000; now += 51) {
        const std::size_t before = game.symbols.size();
        catchSpawnStep(game, 30, now);
        // An attempt on an occupied cell adds nothing, so the list must have grown before its last
        // symbol is looked at.
        if (game.symbols.size() > before && game.symbols.back().value == 4) ++targets;
        // With the button up this pass catches nothing but still removes expired symbols, which
        // frees their cells. The count of spawned targets must not drop when they leave.
        catchSymbolPass(game, now, false, 0, 0);
    }
    EXPECT_GT(targets, 0);
    EXPECT_EQ(game.targetsSpawned, targets);
    EXPECT_EQ(bonusAccuracy(game.hits, game.targetsSpawned), 0);
    EXPECT_EQ(bonusAccuracy(game.targetsSpawned, game.targetsSpawned), 100);
}

TEST(CatchGameRules, GridSizeAndLifetimeByLevel) {
    struct Case {
        int level, gridSize, lifetime;
    };
    // The lifetime loses 10 ms a level from 3000 and stops at 400: level 260 reaches that exactly,
    // and level 400 stays there instead of going negative.
    for (const Case& c : {Case{1, 5, 2990}, Case{8, 5, 2920}, Case{11, 5, 2890}, Case{30, 12, 2700},
                          Case{90, 12, 2100}, Case{260, 12, 400}, Case{400, 12, 400}}) {
        EXPECT_EQ(catchGridSize(c.level), c.gridSize) << c.level;
        EXPECT_EQ(catchLifetime(c.level), c.lifetime) << c.level;
    }
}

}  // namespace
