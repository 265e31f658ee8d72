#include "play/goals.h"

int paintMode = 0;
int sequenceDone = 0;
