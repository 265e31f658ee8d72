#pragma once
// Player profiles: "user/" + name + ".user".
#include <string>

// Makes the profile current; an unknown name is created from the current values.
void loadProfile(const std::string& name);
// Writes the profile, then user/game.cfg. An empty name writes nothing.
void saveProfile(const std::string& name);
// 0 when a profile was chosen and is now current, -1 when the player left.
int runProfileScreen();
