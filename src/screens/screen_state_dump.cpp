/*
 * Writes the screens' state into the JSON object the caller has open. The settings come first,
 * then the current menu's rows as an array, then the tutorial's place when there is one.
 */
#include "screens/screen_state_dump.h"

#include "screens/menu.h"
#include "screens/shown_screen.h"
#include "screens/title_screen.h"
#include "screens/tutorial_screen.h"
#include "shell/game_state.h"

namespace {

void writeMenuRows(JsonWriter& json) {
    // The array is written even without rows, so "menu" is present in each dump.
    json.beginArray("menu");
    for (const MenuRowInfo& row : currentMenuRows()) {
        json.beginObject();
        json.field("label", row.label);
        json.field("key", row.key);
        json.field("kind", row.kind);
        // Across, a row is given by two edges; down, by top and height. With x 100, x2 228, y 160
        // and h 32 its centre is (164, 176).
        json.field("x", row.left);
        json.field("x2", row.right);
        json.field("y", row.top);
        json.field("h", row.height);
        json.field("value", row.value);
        json.endObject();
    }
    json.endArray();
}

// The tutorial's page and page count, so a script can check its paging.
void writeTutorialPlace(JsonWriter& json) {
    const TutorialPlaceShown place = tutorialPlaceShown();
    // Only when both are zero is the object left out; page 0 of 3 is still written.
    if (place.pages == 0 && place.page == 0) return;
    json.beginObject("tutorial");
    json.field("page", place.page);
    json.field("pages", place.pages);
    json.endObject();
}

}  // namespace

void writeScreenState(JsonWriter& json) {
    json.field("screen", shownScreen());
    json.field("langName", langName);
    json.field("gameMode", gameMode);
    json.field("musicVolume", static_cast<double>(musicVolume));
    json.field("sfxVolume", static_cast<double>(sfxVolume));
    json.field("fpsSetting", static_cast<double>(fpsSetting));
    json.field("flipMode", flipMode);
    json.field("titleShowsHighScores", titleShowsHighScores ? 1 : 0);
    writeMenuRows(json);
    writeTutorialPlace(json);
}
