// PENDING: stand-ins for the world and level file readers, so the spine links
// and runs. Delete each as the real reader lands, and this file with the last.
#include "level/level_files.h"

void loadWorldFile() {}
int loadLevel(int) { return 0; }
