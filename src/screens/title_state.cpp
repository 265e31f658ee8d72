#include "screens/title_screen.h"

int gameMode = 1;
int fpsIndex = 0;
bool titleShowsHighScores = false;
