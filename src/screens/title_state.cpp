/*
 * Defines two global values that start as 0 and false.
 */
#include "screens/title_menus.h"

int fpsIndex;
bool titleShowsHighScores;
