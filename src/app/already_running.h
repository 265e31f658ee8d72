#pragma once
// A second copy of the game on a user folder another copy holds: it says
// so, in its own window (or on standard output when headless), writes
// nothing and ends with status 1.
[[noreturn]] void sayAlreadyRunning();
