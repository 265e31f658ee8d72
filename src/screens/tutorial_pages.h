#pragma once
// The tutorial file's pages: "*START_PAGE" ... "*END_PAGE" blocks of text
// lines, "*IMAGE:n" picture lines (small icons side by side) and a
// "*SCENE:n" line (one large picture under the text), ended by "*END_FILE".
#include <string>
#include <vector>

// The file is outside input: only so many lines are read, and a page shows
// only so many pictures (the first ones; the rest are dropped).
constexpr int tutorialMaxLines = 200;
constexpr int tutorialMaxPictures = 20;
constexpr int tutorialFirstTextY = 50;
constexpr int tutorialLineSpacing = 20;
constexpr int tutorialPictureY = 240;
// A scene is a mock of the play screen, centred under at most six text lines
// and clear of the prompt at the bottom.
constexpr int tutorialSceneWidth = 320;
constexpr int tutorialSceneHeight = 200;
constexpr int tutorialSceneY = 180;

// The tag of a tag line (between "*" and the first ":"); "" for text lines.
std::string tutorialTag(const std::string& line);

struct TutorialText {
    std::string text;
    int y = 0;
};

struct TutorialPage {
    bool found = false;  // false when no "*END_PAGE" follows
    int endLine = 0;     // the "*END_PAGE" line
    std::vector<TutorialText> texts;
    std::vector<int> pictures;  // frame numbers in order; 0 or less leaves a gap
    int scene = 0;              // the page's scene frame; 0 or less shows none
};

// The page whose "*START_PAGE" line is at index start.
TutorialPage tutorialPageAt(const std::vector<std::string>& lines, int start);
// Left edge of picture index i (from 0) of count, on an 80-pixel pitch,
// roughly centred on a display of the given width.
int tutorialPictureX(int displayWidth, int count, int index);
