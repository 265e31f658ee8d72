#pragma once
// The question the editor asks before its level's changes not saved would be
// lost: when the player clicks Leave, and when a close request comes in the
// editor or its test run. It waits for the answer; Escape is Cancel. A
// second close request while it shows ends the game (the level then goes to
// the recovery file, level_recovery.h).
#include <functional>

enum class UnsavedAnswer { Save, Leave, Cancel };

// Over what drawBehind draws each frame (the editor, whose pointer must not
// stay in the picture), or without it over the picture on the screen now,
// which stays still meanwhile (a test run's field).
UnsavedAnswer askAboutUnsavedLevel(const std::function<void()>& drawBehind = nullptr);
