// The pause menu and its exit confirmation: a column of buttons in the
// middle of the frozen play field.
#include "screens/language.h"
#include "screens/menu.h"
#include "screens/pause_screen.h"
#include "screens/show_me_texts.h"
#include "shell/assets.h"
#include "shell/display_setup.h"
#include "shell/game_state.h"
#include "shell/mathdeg.h"
#include "shell/text_numbers.h"

MenuPtr pauseMenu;
MenuPtr pauseExitMenu;

namespace {

// As high as the title's menus: the longest pause menu then ends well above
// the command bar, whose buttons stay readable under it.
constexpr int menuTop = 160;
constexpr int halfButtonWidth = 64;
constexpr int plainHover = 0;
constexpr int plainNormal = 1;
// The confirming row wears the framed button under the pointer.
constexpr int framedHover = 10;
constexpr int volumeStep = 10;

int percentOf(float volume) { return shell::truncToInt(volume * 100.0f); }

}  // namespace

void buildPauseMenu(bool offerShowMe) {
    pauseExitMenu =
        tmenu::Create(screenCenterX - halfButtonWidth, menuTop, imgMenu, plainHover, plainNormal);
    pauseMenu =
        tmenu::Create(screenCenterX - halfButtonWidth, menuTop, imgMenu, plainHover, plainNormal);
    pauseMenu->AddItemText(langText[textContinue], "CONTINUE", nullptr);
    pauseMenu->AddItemValue(langText[textMusic], "MUSIC", percentOf(musicVolume), 0, 100,
                            volumeStep);
    pauseMenu->AddItemValue(langText[textEffects], "SOUND FX", percentOf(sfxVolume), 0, 100,
                            volumeStep);
    if (offerShowMe) pauseMenu->AddItemText(langText[textShowMe], "SHOW ME", nullptr);
    pauseMenu->AddItemText(langText[textMainMenu], "EXIT", pauseExitMenu);
    pauseExitMenu->Image(framedHover, plainNormal);
    pauseExitMenu->AddItemText(langText[textYes], "YES", nullptr);
    pauseExitMenu->Image(plainHover, plainNormal);
    pauseExitMenu->AddItemText(langText[textNo], "NO", pauseMenu);
    pauseMenu->Selected();
}
