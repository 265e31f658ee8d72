#pragma once
// The texts of "Show me", the demonstration of a level's solution.

// The row of the pause menu and the button of the failed-level report.
constexpr int textShowMe = 47;
// The caption over a demonstration: what it is, and how to leave it.
constexpr int textDemoCaption = 48;
constexpr int textDemoHowToLeave = 49;
