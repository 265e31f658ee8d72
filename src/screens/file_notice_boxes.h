#pragma once
// Shows the waiting file notices (shell/file_notices.h), one message box
// each, over whatever screen is showing. Play time stands still meanwhile.
#include <string>
#include <vector>

void tellFileNotices();
// One such box, in the middle of the screen.
void showNoticeBox(const std::vector<std::string>& lines);
