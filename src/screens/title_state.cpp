#include "screens/title_screen.h"

int fpsIndex = 0;
bool titleShowsHighScores = false;
