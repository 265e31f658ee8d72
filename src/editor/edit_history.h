#pragma once
// Every change the editor makes to the level goes through here, as a step
// that knows its inverse, so Ctrl+Z and Ctrl+Y can take any of them back
// and forth. A step is what one action of the player did: a click, one drag
// of the paint brush, a changed setting.
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "editor/edit_level.h"

struct Change {
    enum class Kind { Cell, InsertEntity, EraseEntity, ReplaceEntity, ReplaceLevel };
    Kind kind = Kind::Cell;
    // Cell: the cell and its values; entities: the index in the list.
    int x = 0;
    int y = 0;
    int layer = 0;
    int index = 0;
    tmappa cellBefore;
    tmappa cellAfter;
    LevelRecord entityBefore;
    LevelRecord entityAfter;
    // The whole level, for size and settings (shared: a step may be undone
    // and redone many times without copying the map again).
    std::shared_ptr<const EditLevel> levelBefore;
    std::shared_ptr<const EditLevel> levelAfter;
};

using EditStep = std::vector<Change>;

Change cellChange(const EditLevel& level, int x, int y, int layer, int icona);
Change insertEntity(int index, const LevelRecord& entity);
Change eraseEntity(const EditLevel& level, int index);
Change replaceEntity(const EditLevel& level, int index, const LevelRecord& entity);
Change replaceLevel(const EditLevel& before, const EditLevel& after);

// Does the change; inverse(change) undoes it.
void applyChange(EditLevel& level, const Change& change);
Change inverse(const Change& change);

// The memory the steps may hold together. A step that takes back a resize of
// the largest map keeps two copies of it (some 40 MB); this keeps a few of
// those and thousands of ordinary steps. Past it the oldest steps go.
constexpr std::size_t editHistoryBudgetBytes = std::size_t{128} << 20;

// What a step holds in memory, about: its changes, their entities, and the
// whole levels of a resize.
std::size_t stepBytes(const EditStep& step);

class EditHistory {
public:
    // Where the history stands: each step done gets a number of its own, so
    // a level reached again by undo and redo is known for the same one.
    using Point = unsigned long long;

    EditHistory() = default;
    explicit EditHistory(std::size_t budgetBytes) : budget_(budgetBytes) {}
    // Applies a step and forgets what could have been redone. When the steps
    // then hold more than the budget, the oldest go (never the newest).
    void perform(EditLevel& level, EditStep step);
    // Adds a change to the last step and applies it (a drag of the brush).
    void extend(EditLevel& level, const Change& change);
    bool undo(EditLevel& level);
    bool redo(EditLevel& level);
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The level as it stands now, as a point of the history.
    Point point() const { return done_.empty() ? base_ : done_.back().point; }
    // The level as it stands is the one saved (or opened).
    void markSaved() { saved_ = point(); }
    bool atSaved() const { return point() == saved_; }
    // No level of the history is the one on disk (a level brought back after
    // the game ended with it unsaved): undoing never makes it "saved".
    void markNothingSaved() { saved_ = noPoint; }
    std::size_t bytes() const { return bytes_; }
    // Back to a level just opened, which counts as saved.
    void clear();

private:
    struct Entry {
        EditStep step;
        Point point = 0;
        std::size_t bytes = 0;
    };
    void dropOldestOverBudget();

    std::deque<Entry> done_;
    std::vector<Entry> undone_;
    std::size_t budget_ = editHistoryBudgetBytes;
    std::size_t bytes_ = 0;
    Point base_ = 0;  // the point below the oldest step kept
    static constexpr Point noPoint = ~Point{0};
    Point saved_ = 0;
    Point lastPoint_ = 0;
};
