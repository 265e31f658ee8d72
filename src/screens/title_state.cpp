#include "screens/title_screen.h"

int gameMode = 1;
