#pragma once
// The five record classes a level is made of. They are plain data with the
// field names and start values the level files and the play rules use; the
// behaviour lives with the play code.
#include <array>
#include <memory>
#include <vector>

#include "level/linked_list.h"
#include "platform/types.h"

struct tentity;
struct tavailCommand;

using EntityList = LinkedList<tentity>;
using EntityLink = EntityList::Link;
using EntityPtr = std::shared_ptr<tentity>;

// One map cell.
struct tmappa {
    int icona = 0;  // tile frame; 0 = no floor
    int tipo = 0;   // paint mark: 1 once a walker painted it

    bool operator==(const tmappa& other) const = default;
};

// One scripted action of a switch.
struct tazione {
    int tipo = 0;  // action code 1..16; 0 = none or already used
    int x = 0;
    int y = 0;
    std::array<int, 5> par{};  // par[0], par[1]: the target cell for most actions

    bool operator==(const tazione& other) const = default;
};

// Anything that stands on the grid.
struct tentity {
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int tipo = 0;
    float xpixel = 0;
    float ypixel = 0;
    int speed = 1;
    float move = 0;
    float sx = 1.0f;
    float sy = 1.0f;
    int icona = 0;
    int valore = 0;
    int comando = 0;
    int par1 = 0;
    int par2 = 0;
    int par3 = 0;
    int timer = 0;
    int duration = 0;
    int maxDuration = 0;
    int status = 1;
    int iconaMax = 0;
    int iconaMin = 0;
    int iconaDuration = 0;
    int iconaTimer = 0;
    platform::ImageHandle iconPointer;
    std::vector<tazione> azioni;
    int azioni_indice = 0;
    EntityLink ogg_link;  // node in entityList
    EntityLink my_link;   // node in the kind list
    int dead = 0;
    int nome = 0;
    int moveTimer = 0;
    int moveDuration = 0;

    // The drawing order of entityList and walkerList. A walker compares by
    // vertical position, truncated, so walkers less than a pixel apart are
    // equal; anything else, and a null other, compares as -1. Deliberately
    // not symmetric: the merge sort only ever asks "does the left one go
    // after the right one", so non-walkers never move past each other.
    int Compare(const tentity* other) const;
    int Compare(const tentity& other) const { return Compare(&other); }
};

// One command waiting in the command bar.
struct tavailCommand {
    int tipo = 0;  // command code 1..5
    std::shared_ptr<tentity> comando;
    int status = 0;
    int valore = 0;  // 1 = timed, 0 = permanent
    int icona = 0;
    float scala = 0;
    float shownX = -1;  // where the bar draws it now, sliding to its slot; -1 not yet drawn
};

// The common frame animation: once iconaDuration has passed since iconaTimer,
// step icona, wrapping past iconaMax to iconaMin. A loop that starts above
// iconaMin plays its first frames once (trapdoors rely on this).
void advanceFrame(tentity& entity, int now);

// Sorts entityList or walkerList into drawing order with tentity::Compare.
void sortEntities(EntityList& list);
