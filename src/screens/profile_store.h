#pragma once
// The profile loader with its answer: false when the name or its file was
// refused (the player must choose again), true when the profile is current.
#include <string>

bool loadProfileChecked(const std::string& name);
