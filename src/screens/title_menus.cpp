// The title menus: a column of 128 x 32 buttons centred on
// the screen, labels from the language file, fixed keys.
#include "screens/title_menus.h"

#include <string>
#include <vector>

#include "screens/language.h"
#include "shell/game_state.h"
#include "shell/mathdeg.h"
#include "shell/text_numbers.h"

// buildTitleMenus replaces these three as a set, because their rows link to one another. Code that
// can run before the first build checks for null, as showDisplayModeInOptions does.
MenuPtr titleMenu;
MenuPtr optionsMenu;
MenuPtr quitMenu;

namespace {

constexpr int menuTop = 160;
// Half of 128, so that starting at screenCenterX - 64 centres the column.
constexpr int halfButtonWidth = 64;
// Frames of the menu strip: the plain button under the pointer and not.
constexpr int plainHover = 0;
constexpr int plainNormal = 1;
constexpr int volumeStep = 10;

MenuPtr createTitleColumn() {
    return tmenu::Create(screenCenterX - halfButtonWidth, menuTop, imgMenu, plainHover,
                         plainNormal);
}

// The frames are set on the menu before the row is added, and the plain pair is put back
// afterwards so that rows added later do not take this row's frames.
void addFramedText(const MenuPtr& menu, int line, const std::string& key, const MenuPtr& target,
                   int hover, int normal) {
    menu->Image(hover, normal);
    menu->AddItemText(langText[line], key, target);
    menu->Image(plainHover, plainNormal);
}

// Brings a volume to the 0 to 100 scale of the value rows: 0.5 becomes 50. actOnTitleChoice
// divides by 100 on the way back.
int percentOf(float volume) { return shell::truncToInt(volume * 100.0f); }

// A row that shows a value says what the value is: "Difficulty: Normal".
std::string namedLine(int nameLine, int valueLine) {
    return langText[nameLine] + ": " + langText[valueLine];
}

void buildAdvancedRows(const MenuPtr& advanced) {
    // In the order of flipMode -1, 0, 1.
    std::vector<std::string> flips = {namedLine(textFrames, textFramesSteady),
                                      namedLine(textFrames, textFramesNoLimit),
                                      namedLine(textFrames, textFramesSynced)};
    // Labels count from 0, so flipMode -1 picks the first and 1 the third. The choice handler
    // steps flipMode by itself instead of reading the row's value, so a wrong start here would
    // leave label and mode apart.
    advanced->AddItemCycler(flips, "FLIPMODE", nullptr)->item_current = flipMode + 1;
    // In the order of fpsIndex: 30, 60, 100.
    std::vector<std::string> speeds = {namedLine(textSpeed, textSpeedNormal),
                                       namedLine(textSpeed, textSpeedSlow),
                                       namedLine(textSpeed, textSpeedSlowest)};
    // chooseFrameRate uses the chosen index in its own table of rates, so the labels must keep
    // that table's order.
    advanced->AddItemCycler(speeds, "FPS", nullptr)->item_current = fpsIndex;
    std::vector<std::string> scalings = {namedLine(textScale, textScaleSharp),
                                         namedLine(textScale, textScaleSmooth)};
    advanced->AddItemCycler(scalings, "SCALING", nullptr)->item_current =
        smoothScaling == 1 ? 1 : 0;
    // The link to optionsMenu does the work here, as actOnTitleChoice has no branch for "BACK".
    advanced->AddItemText(langText[textBack], "BACK", optionsMenu);
}

void buildOptionRows(const MenuPtr& advanced) {
    std::vector<std::string> modes = {namedLine(textDifficulty, textEasy),
                                      namedLine(textDifficulty, textNormal),
                                      namedLine(textDifficulty, textHard)};
    // The label's index is gameMode itself: 0 easy, 1 normal, 2 hard. The handler stores the
    // chosen index straight back.
    optionsMenu->AddItemCycler(modes, "GAMEMODE", nullptr)->item_current = gameMode;
    std::vector<std::string> displays = {namedLine(textDisplay, textWindow),
                                         namedLine(textDisplay, textFullScreen)};
    // showDisplayModeInOptions finds this row by its "FULLSCREEN" key and its two labels; change
    // either and the row no longer follows Alt+Enter. A fullScreen of -1 shows as the window
    // label.
    optionsMenu->AddItemCycler(displays, "FULLSCREEN", nullptr)->item_current =
        fullScreen == 1 ? 1 : 0;
    optionsMenu->AddItemText(langText[textLanguage], "LANGUAGE", nullptr);
    optionsMenu->AddItemValue(langText[textMusic], "MUSIC", percentOf(musicVolume), 0, 100,
                              volumeStep);
    optionsMenu->AddItemValue(langText[textEffects], "SOUND FX", percentOf(sfxVolume), 0, 100,
                              volumeStep);
    optionsMenu->AddItemText(langText[textAdvanced], "ADVANCE", advanced);
    optionsMenu->AddItemText(langText[textBack], "BACK", titleMenu);
}

}  // namespace

void buildTitleMenus() {
    // The columns are all made before any row is added, since rows take them as targets: the
    // title's options row needs optionsMenu, and the options' back row needs titleMenu.
    titleMenu = createTitleColumn();
    optionsMenu = createTitleColumn();
    quitMenu = createTitleColumn();
    // Held only through the link of the options row that opens it.
    const MenuPtr advanced = createTitleColumn();

    // A row without a target needs a branch for its key in actOnTitleChoice. Rows with a target,
    // such as "OPTIONS" and "QUIT", have none and rely on the link.
    addFramedText(titleMenu, textPlay, "START", nullptr, 2, 3);
    addFramedText(titleMenu, textOptions, "OPTIONS", optionsMenu, 6, 7);
    addFramedText(titleMenu, textPlayer, "LOAD", nullptr, 8, 9);
    titleMenu->AddItemText(langText[textTutorial], "TUTOR", nullptr);
    titleMenu->AddItemText(langText[textCustomLevels], "CUSTOM", nullptr);
    titleMenu->AddItemText(langText[textEditor], "EDITOR", nullptr);
    titleMenu->AddItemText(langText[textQuit], "QUIT", quitMenu);

    buildOptionRows(advanced);
    buildAdvancedRows(advanced);

    addFramedText(quitMenu, textYes, "YES", nullptr, 10, 1);
    quitMenu->AddItemText(langText[textNo], "NO", titleMenu);

    // Makes the main page current after every rebuild; a caller that wants another page, like the
    // language choice, selects it afterwards.
    titleMenu->Selected();
}
