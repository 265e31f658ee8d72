#include "screens/score_report.h"

int speedBonusPoints = 0;
