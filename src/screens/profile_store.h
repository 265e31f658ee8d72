#pragma once
// The profile loader with its answer: false when the name or its file was
// refused (the player must choose again), true when the profile is current.
#include <string>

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
