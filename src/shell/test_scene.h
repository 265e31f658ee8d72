#pragma once
// A scene that exercises every platform service: strips with masked and
// filtered pictures, rotated and scaled sprites, text, sound and input.
// The game starts here until its own screens exist.

// Runs until Escape, a close request or a script's quit; returns the exit status.
int runTestScene();
