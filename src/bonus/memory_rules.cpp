#include <algorithm>

#include "bonus/bonus_screen.h"
#include "bonus/memory_game.h"
#include "play/play_random.h"

namespace {

// The grid grows with the level in three bands...
constexpr int kMiddleBandFromLevel = 33;
constexpr int kTopBandFromLevel = 66;
constexpr int kLowBandGrid = 4;
constexpr int kMiddleBandGrid = 6;
constexpr int kTopBandGrid = 8;
// ...but is then cut to whole rows of four, so the middle band plays as the
// low one: only the top band brings a larger grid.
constexpr int kGridStep = 4;

}  // namespace

int memoryGridSize(int level) {
    int n = kTopBandGrid;
    if (level < kMiddleBandFromLevel) {
        n = kLowBandGrid;
    } else if (level < kTopBandFromLevel) {
        n = kMiddleBandGrid;
    }
    n = std::clamp(n, kLowBandGrid, kTopBandGrid);
    return n / kGridStep * kGridStep;
}

std::vector<MemoryCard> dealMemoryCards(int gridSize) {
    const int count = gridSize * gridSize;
    std::vector<int> cells(count + 1, 0);
    std::vector<MemoryCard> cards;
    auto addCard = [&](int cell, int value) {
        MemoryCard card;
        card.column = (cell - 1) % gridSize + 1;
        card.row = (cell - 1) / gridSize + 1;
        card.x = bonusCellLeft(gridSize, card.column);
        card.y = bonusCellTop(card.row);
        card.value = value;
        cards.push_back(card);
    };
    for (int i = 1; i <= count; ++i) {
        if (cells[i] != 0) continue;
        const int value = randomInt(1, 4);
        cells[i] = value;
        addCard(i, value);
        // A free partner always exists: cells fill two at a time and the
        // count is even.
        int j = 0;
        do {
            j = randomInt(i + 1, count);
        } while (cells[j] > 0);
        cells[j] = value;
        addCard(j, value);
    }
    return cards;
}

MemoryPassEvents memoryPickPass(MemoryGame& game, bool buttonHeld, int x, int y) {
    MemoryPassEvents events;
    for (int index = 0; index < static_cast<int>(game.cards.size()); ++index) {
        MemoryCard& card = game.cards[index];
        if (!buttonHeld) continue;
        const bool over = pointerInside(card.x, card.y, x, y);
        if (game.firstPick < 0 && over && card.faceUp == 0) {
            card.faceUp = 1;
            game.firstPick = index;
            game.attempts += 1;
            ++events.cardsTurned;
        }
        if (game.firstPick >= 0 && game.secondPick < 0 && over && card.faceUp == 0) {
            card.faceUp = 1;
            game.secondPick = index;
            ++events.cardsTurned;
        }
        if (game.firstPick >= 0 && game.secondPick >= 0) {
            MemoryCard& first = game.cards[game.firstPick];
            MemoryCard& second = game.cards[game.secondPick];
            if (first.value == second.value) {
                game.pairs += 1;
                events.pairedCards.push_back(game.firstPick);
                events.pairedCards.push_back(game.secondPick);
            } else {
                // Turned back before it is drawn: a wrong second card is
                // never seen.
                first.faceUp = 0;
                second.faceUp = 0;
            }
            game.firstPick = -1;
            game.secondPick = -1;
        }
    }
    return events;
}

bool memoryGameOver(const MemoryGame& game, int now) {
    const int allPairs = game.gridSize * game.gridSize / 2;
    return now > game.startTime + memoryTimeLimitMs || game.pairs == allPairs;
}
