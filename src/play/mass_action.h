#pragma once
// The group actions a bonus asks for during a pass of updatePlay: clone every
// walker, add reversed walkers, or reverse every walker. They run once the
// pass is over, so the new walkers are not stepped in the frame that made them.

// kind: massActionClone, massActionAddReversed or massActionReverse (play_state.h).
void runMassAction(int kind);
