#include "screens/title_screen.h"

int fpsIndex;
bool titleShowsHighScores;
