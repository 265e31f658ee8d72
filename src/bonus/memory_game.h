#pragma once
// The memory bonus game: cards shown for three seconds, then turned face
// down; the player has thirty seconds to find the pairs, two cards a turn.
#include <vector>

struct MemoryCard {
    int column = 0;  // 1..gridSize
    int row = 0;
    float x = 0;  // top-left pixel
    float y = 0;
    int value = 0;  // symbol 1..4
    int faceUp = 0;
};

struct MemoryGame {
    int gridSize = 4;
    std::vector<MemoryCard> cards;  // drawing and hit-test order
    int pairs = 0;
    int attempts = 0;
    int firstPick = -1;  // index into cards, -1 when none
    int secondPick = -1;
    int startTime = 0;
    bool previewing = false;
};

constexpr int memoryPreviewMs = 3000;
constexpr int memoryTimeLimitMs = 30000;

// 4 x 4 below level 66 and 8 x 8 from there on: the middle band's 6 is
// truncated to a multiple of four.
int memoryGridSize(int level);
// Deals gridSize² cards from the game's random stream; every symbol comes
// an even number of times, so any two equal cards pair up.
std::vector<MemoryCard> dealMemoryCards(int gridSize);

// What one frame's pass over the cards turned up, for sound and sparks.
struct MemoryPassEvents {
    int cardsTurned = 0;
    std::vector<int> pairedCards;  // indices of the cards of pairs found
};
// One frame of the rule: with the left button held (its state, not a
// click) the card under the pointer is turned; a second card ends the turn.
MemoryPassEvents memoryPickPass(MemoryGame& game, bool buttonHeld, int x, int y);
bool memoryGameOver(const MemoryGame& game, int now);

// The whole game as a modal loop; adds the bonus points to score.
void memoryBonusGame();
// The game being played, for the state dump; null outside it.
const MemoryGame* runningMemoryGame();
