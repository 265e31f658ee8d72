/*
 * Parses tag lines and whole pages out of the tutorial's text lines, and computes where a page's
 * pictures stand. A page is built only after its end line is found, so an unclosed page comes back
 * empty with found false.
 */
#include "screens/tutorial_pages.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr int picturePitch = 80;
constexpr int pictureWidth = 64;

bool isTagLine(const std::string& line) { return !line.empty() && line[0] == '*'; }

bool endsPage(const std::string& line) { return line.compare(0, 9, "*END_PAGE") == 0; }

// The integer after the first ":", 0 when there is none. A number past the
// int range (atoi leaves that undefined) is clamped: it names no picture.
int pictureNumber(const std::string& line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return 0;
    const long long value = std::strtoll(line.c_str() + colon + 1, nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

std::string tutorialTag(const std::string& line) {
    if (!isTagLine(line)) return "";
    const std::size_t colon = line.find(':');
    // For "*IMAGE:3" the colon is at 6, so five characters from index 1 give "IMAGE".
    return line.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
}

TutorialPage tutorialPageAt(const std::vector<std::string>& lines, int start) {
    TutorialPage page;
    const int last = std::min(static_cast<int>(lines.size()), tutorialMaxLines);
    int end = start + 1;
    while (end < last && !endsPage(lines[end])) ++end;
    if (end >= last) return page;
    page.found = true;
    page.endLine = end;
    int y = tutorialFirstTextY;
    // Tag lines use up a row too: text on the third line after the start sits at 50 + 2 * 20 = 90.
    for (int i = start + 1; i < end; ++i, y += tutorialLineSpacing) {
        if (!isTagLine(lines[i])) {
            page.texts.push_back({lines[i], y});
        } else if (tutorialTag(lines[i]) == "SCENE") {
            page.scene = pictureNumber(lines[i]);  // the last one counts: one scene per page
        } else if (static_cast<int>(page.pictures.size()) < tutorialMaxPictures) {
            // Any tag other than SCENE lands here, and one without a number adds a 0, which keeps
            // its slot as a gap.
            page.pictures.push_back(pictureNumber(lines[i]));
        }
    }
    return page;
}

int tutorialPictureX(int displayWidth, int count, int index) {
    // Width 640 with two pictures: 320 - 80 - 64 + 80 = 256 for index 0, then 336.
    return displayWidth / 2 - (picturePitch / 2) * count - pictureWidth +
           picturePitch * (index + 1);
}
