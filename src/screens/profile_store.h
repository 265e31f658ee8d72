#pragma once
// The profile loader with its answer: false when the name or its file was
// refused (the player must choose again), true when the profile is current.
#include <functional>
#include <string>

#include "screens/profile_file.h"

bool loadProfileChecked(const std::string& name);
// "user/" + name + ".user".
std::string profilePathOf(const std::string& name);

// What the profile screen shows of a profile, read without making it current.
struct ProfileRow {
    bool available = false;  // false: the file cannot be read, the row cannot be chosen
    bool completed = false;
    int level = 1;
};
ProfileRow readProfileRow(const std::string& name);

// While a demonstration plays, the globals hold its game and the player's
// own waits aside until it ends. App gives the function that puts the
// player's own progress into a profile about to be written, so no save (on
// a close request, a stop signal, the display switched by keys) ever keeps
// the demonstration's mode, score or bonuses.
void setPlayersProgressAside(std::function<void(ProfileData&)> putBack);
