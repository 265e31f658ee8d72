#pragma once
// Shows the waiting file notices (shell/file_notices.h), one message box
// each, over whatever screen is showing. Play time stands still meanwhile.
void tellFileNotices();
