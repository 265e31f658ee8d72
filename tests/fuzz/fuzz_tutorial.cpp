// libFuzzer target: any bytes as a tutorial file, game/tutorial.fuzz.txt.
// The pages are walked as a player clicking through them meets them: from
// each "*START_PAGE" to the line after its "*END_PAGE", with the places of
// its pictures, until the end tag or a line the screen would stop on; the
// book the screen pages through must list the same pages.
#include "fuzz_support.h"
#include "screens/tutorial_book.h"
#include "screens/tutorial_file.h"
#include "screens/tutorial_pages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startHeadlessGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::placeFile("game/tutorial.fuzz.txt", data, size);
    const auto lines = readTutorialLines("fuzz");
    if (!lines) std::abort();  // the file is there, so it must be read
    if (lines->size() > static_cast<std::size_t>(tutorialMaxLines)) std::abort();
    int current = 0;
    int pages = 0;
    while (current < static_cast<int>(lines->size()) && current < tutorialMaxLines - 1) {
        const std::string tag = tutorialTag((*lines)[current]);
        if (tag != "START_PAGE") break;
        const TutorialPage page = tutorialPageAt(*lines, current);
        if (!page.found) break;
        if (page.endLine <= current) std::abort();  // the walk must move on
        const int count = static_cast<int>(page.pictures.size());
        if (count > tutorialMaxPictures) std::abort();
        for (int i = 0; i < count; ++i) (void)tutorialPictureX(640, count, i);
        current = page.endLine + 1;
        ++pages;
    }
    // The screen pages through the book: it must hold the pages of the walk.
    if (tutorialBook(*lines).pageCount() != pages) std::abort();
    return 0;
}
