#pragma once
// Every change the editor makes to the level goes through here, as a step
// that knows its inverse, so Ctrl+Z and Ctrl+Y can take any of them back
// and forth. A step is what one action of the player did: a click, one drag
// of the paint brush, a changed setting.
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
    EditEntity entityBefore;
    EditEntity entityAfter;
    // The whole level, for size and settings (shared: a step may be undone
    // and redone many times without copying the map again).
    std::shared_ptr<const EditLevel> levelBefore;
    std::shared_ptr<const EditLevel> levelAfter;
};

using EditStep = std::vector<Change>;

Change cellChange(const EditLevel& level, int x, int y, int layer, int icona);
Change insertEntity(int index, const EditEntity& entity);
Change eraseEntity(const EditLevel& level, int index);
Change replaceEntity(const EditLevel& level, int index, const EditEntity& entity);
Change replaceLevel(const EditLevel& before, const EditLevel& after);

// Does the change; inverse(change) undoes it.
void applyChange(EditLevel& level, const Change& change);
Change inverse(const Change& change);

class EditHistory {
public:
    // Applies a step and forgets what could have been redone.
    void perform(EditLevel& level, EditStep step);
    // Adds a change to the last step and applies it (a drag of the brush).
    void extend(EditLevel& level, const Change& change);
    bool undo(EditLevel& level);
    bool redo(EditLevel& level);
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    void clear();

private:
    std::vector<EditStep> done_;
    std::vector<EditStep> undone_;
};
