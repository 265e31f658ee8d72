/*
 * Builds reversible edits of a level and keeps them on two stacks, one for undo and one for redo.
 * A Change is built from the level as it stands just before the change is applied, since it
 * records the old value its inverse will put back. New steps enter through perform, further
 * changes join the newest step through extend, and undo and redo move whole entries between the
 * stacks. Each entry carries its size and a point number, which keep the byte total and the saved
 * state right as steps move or are dropped.
 */
#include "editor/edit_history.h"

#include <algorithm>
#include <utility>

Change cellChange(const EditLevel& level, int x, int y, int layer, int icona) {
    Change change;
    change.kind = Change::Kind::Cell;
    change.x = x;
    change.y = y;
    change.layer = layer;
    change.cellBefore = level.cell(x, y, layer);
    change.cellAfter = change.cellBefore;
    // Only icona differs; the cell's other fields carry over from the old value.
    change.cellAfter.icona = icona;
    return change;
}

Change insertEntity(int index, const LevelRecord& entity) {
    Change change;
    change.kind = Change::Kind::InsertEntity;
    change.index = index;
    change.entityAfter = entity;
    return change;
}

Change eraseEntity(const EditLevel& level, int index) {
    Change change;
    change.kind = Change::Kind::EraseEntity;
    change.index = index;
    change.entityBefore = level.entities[static_cast<std::size_t>(index)];
    return change;
}

Change replaceEntity(const EditLevel& level, int index, const LevelRecord& entity) {
    Change change;
    change.kind = Change::Kind::ReplaceEntity;
    change.index = index;
    change.entityBefore = level.entities[static_cast<std::size_t>(index)];
    change.entityAfter = entity;
    return change;
}

Change replaceLevel(const EditLevel& before, const EditLevel& after) {
    Change change;
    change.kind = Change::Kind::ReplaceLevel;
    // The copies are const and held by shared pointers, so copying or inverting this Change later
    // copies two pointers, not two maps.
    change.levelBefore = std::make_shared<const EditLevel>(before);
    change.levelAfter = std::make_shared<const EditLevel>(after);
    return change;
}

void applyChange(EditLevel& level, const Change& change) {
    auto at = [&level](int index) { return level.entities.begin() + index; };
    switch (change.kind) {
        case Change::Kind::Cell:
            level.cell(change.x, change.y, change.layer) = change.cellAfter;
            break;
        case Change::Kind::InsertEntity:
            // An index equal to the list's size appends; the other entity changes need an index
            // below it.
            level.entities.insert(at(change.index), change.entityAfter);
            break;
        case Change::Kind::EraseEntity:
            level.entities.erase(at(change.index));
            break;
        case Change::Kind::ReplaceEntity:
            *at(change.index) = change.entityAfter;
            break;
        case Change::Kind::ReplaceLevel:
            level = *change.levelAfter;
            break;
    }
}

Change inverse(const Change& change) {
    Change back = change;
    std::swap(back.cellBefore, back.cellAfter);
    std::swap(back.entityBefore, back.entityAfter);
    std::swap(back.levelBefore, back.levelAfter);
    // Both tests read the untouched change.kind, not back.kind; otherwise an insert turned into an
    // erase would be turned straight back.
    if (change.kind == Change::Kind::InsertEntity) back.kind = Change::Kind::EraseEntity;
    if (change.kind == Change::Kind::EraseEntity) back.kind = Change::Kind::InsertEntity;
    return back;
}

namespace {

std::size_t entityBytes(const LevelRecord& entity) {
    // Only the heap part: the record itself is already inside sizeof(Change) or the level's entity
    // array. Capacity is what is really allocated.
    return entity.azioni.capacity() * sizeof(tazione) + entity.text.capacity();
}

std::size_t levelBytes(const std::shared_ptr<const EditLevel>& level) {
    // Changes to cells and entities carry no level.
    if (!level) return 0;
    std::size_t bytes = sizeof(EditLevel) + level->cells.capacity() * sizeof(tmappa) +
                        level->entities.capacity() * sizeof(LevelRecord);
    for (const LevelRecord& entity : level->entities) bytes += entityBytes(entity);
    return bytes;
}

std::size_t changeBytes(const Change& change) {
    return sizeof(Change) + entityBytes(change.entityBefore) + entityBytes(change.entityAfter) +
           levelBytes(change.levelBefore) + levelBytes(change.levelAfter);
}

}  // namespace

std::size_t stepBytes(const EditStep& step) {
    std::size_t bytes = sizeof(EditStep);
    for (const Change& change : step) bytes += changeBytes(change);
    return bytes;
}

void EditHistory::perform(EditLevel& level, EditStep step) {
    for (const Change& change : step) applyChange(level, change);
    // The total covers both stacks, so the redo steps' bytes leave it before they are forgotten.
    for (const Entry& entry : undone_) bytes_ -= entry.bytes;
    undone_.clear();
    Entry entry;
    entry.bytes = stepBytes(step);
    entry.step = std::move(step);
    entry.point = ++lastPoint_;
    bytes_ += entry.bytes;
    done_.push_back(std::move(entry));
    dropOldestOverBudget();
}

void EditHistory::extend(EditLevel& level, const Change& change) {
    if (done_.empty()) {
        perform(level, {change});
        return;
    }
    applyChange(level, change);
    Entry& last = done_.back();
    last.step.push_back(change);
    // Counted change by change: a long stroke of the brush costs no more
    // per cell than a short one.
    last.bytes += changeBytes(change);
    bytes_ += changeBytes(change);
    // The step now ends on another level than the one its point named.
    last.point = ++lastPoint_;
    dropOldestOverBudget();
}

bool EditHistory::undo(EditLevel& level) {
    if (done_.empty()) return false;
    Entry entry = std::move(done_.back());
    done_.pop_back();
    // Last change first, because an index or old value holds only for the level as it was at that
    // change's turn. After inserting at 2 and then replacing 2, the replacement must go back
    // before the erase.
    for (auto change = entry.step.rbegin(); change != entry.step.rend(); ++change) {
        applyChange(level, inverse(*change));
    }
    undone_.push_back(std::move(entry));
    return true;
}

bool EditHistory::redo(EditLevel& level) {
    if (undone_.empty()) return false;
    Entry entry = std::move(undone_.back());
    undone_.pop_back();
    for (const Change& change : entry.step) applyChange(level, change);
    done_.push_back(std::move(entry));
    return true;
}

void EditHistory::clear() {
    done_.clear();
    undone_.clear();
    bytes_ = 0;
    // The counter runs on instead of restarting, so a point from before the clear cannot match a
    // new one.
    base_ = saved_ = ++lastPoint_;
}

void EditHistory::dropOldestOverBudget() {
    while (bytes_ > budget_ && done_.size() > 1) {
        bytes_ -= done_.front().bytes;
        // The dropped step's end becomes the lowest level undo can reach. With points 1, 2, 3 and
        // the first step dropped, undoing the other two gives point 1 again, so a save made there
        // is still recognised.
        base_ = done_.front().point;
        done_.pop_front();
    }
}
