/*
 * Defines the global handles for pictures, sounds, fonts and channels, and fills them in separate
 * steps so that start-up can choose when each group loads. The logged loaders pass an empty handle
 * on after writing to the log, so one missing file doesn't stop the rest of its group. Each loader
 * writes straight into the globals, and resetAssets empties them again.
 */
#include "shell/assets.h"

#include "platform/audio.h"
#include "platform/font.h"
#include "platform/image.h"
#include "shell/embedded_logo.h"
#include "shell/game_log.h"
#include "shell/world_scenery.h"

// The image handles start empty and are filled by three loaders: imgLogo by loadLogo, imgMenu by
// loadMenuStrip, and the others by loadGraphics.
platform::ImageHandle imgLogo;
platform::ImageHandle imgMenu;
platform::ImageHandle imgPlayer1;
platform::ImageHandle imgPlayer2;
platform::ImageHandle imgBase;
platform::ImageHandle imgArrived;
platform::ImageHandle imgHand;
platform::ImageHandle imgTiles;
platform::ImageHandle imgComandi;
platform::ImageHandle imgCommands;
platform::ImageHandle imgTeleporter;
platform::ImageHandle imgFxGlobal;
platform::ImageHandle imgStar;
platform::ImageHandle imgAccelerator;
platform::ImageHandle imgSmoke;
platform::ImageHandle imgTitle;
platform::ImageHandle imgOther;
platform::ImageHandle imgResult;
platform::ImageHandle imgEnemies;
platform::ImageHandle imgBonus;
platform::ImageHandle imgParchment;
platform::ImageHandle imgGeneric;
std::shared_ptr<BigImage> commandBar;

platform::SoundHandle titleSong;
platform::SoundHandle sndGo;
platform::SoundHandle sndFailedLevel;
platform::SoundHandle sndApplause;
platform::SoundHandle sndGameOver;
platform::SoundHandle sndClick;
platform::SoundHandle sndClickX;
platform::SoundHandle sndWrong;
platform::SoundHandle sndMagic3;
platform::SoundHandle sndMagic41;
platform::SoundHandle sndMagic1;
platform::SoundHandle sndMove;
platform::SoundHandle sndAlarm;
platform::SoundHandle sndComplete;
platform::SoundHandle sndDestroy;
platform::SoundHandle sndAccelerator;
platform::SoundHandle sndTeleporter;
platform::SoundHandle sndGlyph;
platform::SoundHandle sndSequenceOk;

platform::FontHandle fontSmall;
platform::FontHandle fontLarge;

platform::ChannelHandle musicChannel;
platform::ChannelHandle sfxChannel1;
platform::ChannelHandle sfxChannel2;
platform::ChannelHandle sfxChannel3;

// No loader here fills this one; resetAssets only lets it go with the rest.
platform::PixmapHandle screenGrab;

namespace {

constexpr int kFlagsSprite = 7;  // masked, filtered, mipmapped
constexpr int kFlagsPlain = 6;   // filtered, mipmapped: no transparent colour

// The log is one byte per character, like every text file of the game, so
// the accent is written as its Latin-1 byte.
const char* const kCommandBarMissing = "Image_command \xE8 nullo!";

// The result of makeBigImage is used without a null test, so a missing picture is recognised by
// its empty fragment list, not by a null pointer. Code that checks for the bar after loading has
// to look at the fragments as well.
void loadCommandBar() {
    commandBar = makeBigImage(platform::loadPixmap("gfx/command_bar.png"));
    if (commandBar->fragments.empty()) logLine(kCommandBarMissing);
}

}  // namespace

// Logs failures only, unlike loadStripLogged, which also writes a line for each success. The empty
// handle is still returned and stored by the caller.
platform::ImageHandle loadImageLogged(const std::string& path, int flags) {
    platform::ImageHandle image = platform::loadImage(path, flags);
    if (!image) logLine("IMAGE ERROR: " + path);
    return image;
}

// Cuts one picture into frameCount cells of the given size, counted from firstFrame. The cell size
// and count must fit the picture file: 64 cells of 32 by 32, for example, need an area of 65536
// pixels.
platform::ImageHandle loadStripLogged(const std::string& path, int cellWidth, int cellHeight,
                                      int firstFrame, int frameCount, int flags) {
    platform::ImageHandle image =
        platform::loadStrip(path, cellWidth, cellHeight, firstFrame, frameCount, flags);
    if (image) {
        logLine("IMAGE " + path + " Loaded!");
    } else {
        logLine("IMAGE ERROR: " + path);
    }
    return image;
}

platform::SoundHandle loadSoundLogged(const std::string& path) {
    platform::SoundHandle sound = platform::loadSound(path);
    if (!sound) logLine("SOUND: " + path + " Failed to load!");
    return sound;
}

// Decodes four 128 by 128 cells from bytes built into the program, so no file path is involved and
// nothing is logged.
void loadLogo() {
    imgLogo = platform::loadStripFromMemory(embeddedLogoPng, embeddedLogoPngSize, 128, 128, 0, 4,
                                            kFlagsSprite);
}

// Kept apart from loadGraphics, so the menu strip can be loaded without waiting for the play
// pictures. A failure leaves imgMenu empty without a log line.
void loadMenuStrip() {
    imgMenu = platform::loadStrip("gfx/menu.png", 128, 32, 0, 14, platform::kImageDefaultFlags);
}

void allocateSoundChannels() {
    // The list holds pointers because the loop has to assign the globals themselves; a list of
    // handles would only hold copies.
    for (platform::ChannelHandle* channel :
         {&musicChannel, &sfxChannel1, &sfxChannel2, &sfxChannel3}) {
        *channel = platform::allocateChannel();
        // Every channel starts at half volume, music and effects alike. The volume is set on the
        // channel just allocated, so a second call would give new channels the same start value.
        platform::setChannelVolume(*channel, 0.5f);
    }
}

void loadSounds() {
    titleSong = loadSoundLogged("music/o_title_song.ogg");
    // worldMusic is defined outside the handles above and is not in the list that resetAssets
    // empties; this call only gives it its first track.
    worldMusic = loadSoundLogged("music/o_t1.ogg");
    sndGo = loadSoundLogged("music/o_go.ogg");
    sndFailedLevel = loadSoundLogged("music/O_failedLevel.ogg");
    sndApplause = loadSoundLogged("music/o_applause.ogg");
    sndGameOver = loadSoundLogged("music/o_gameover.ogg");
    sndClick = loadSoundLogged("music/o_click.ogg");
    sndClickX = loadSoundLogged("music/o_click_X.ogg");
    sndWrong = loadSoundLogged("music/o_wrong.ogg");
    sndMagic3 = loadSoundLogged("music/o_magic_3.ogg");
    sndMagic41 = loadSoundLogged("music/o_magic_41.ogg");
    sndMagic1 = loadSoundLogged("music/o_magic_1.ogg");
    sndMove = loadSoundLogged("music/o_move.ogg");
    sndAlarm = loadSoundLogged("music/o_alarm.ogg");
    sndComplete = loadSoundLogged("music/o_complete.ogg");
    sndDestroy = loadSoundLogged("music/o_destroy.ogg");
    sndAccelerator = loadSoundLogged("music/o_accelerator2.ogg");
    sndTeleporter = loadSoundLogged("music/o_teleporter.ogg");
    sndGlyph = loadSoundLogged("music/o_glifo.ogg");
    sndSequenceOk = loadSoundLogged("music/o_seq_ok.ogg");
}

// The start and finish lines bracket the strip and image messages in the log, so a log with no
// finish line shows that loading broke off in between.
void loadGraphics() {
    logLine("Loading gfx - start");
    imgPlayer1 = loadStripLogged("gfx/player_1.png", 32, 32, 0, 64, kFlagsSprite);
    imgPlayer2 = loadStripLogged("gfx/player_2.png", 32, 32, 0, 64, kFlagsSprite);
    imgBase = loadImageLogged("gfx/base.png", kFlagsPlain);
    imgArrived = loadStripLogged("gfx/arrived.png", 64, 64, 0, 16, kFlagsSprite);
    imgHand = loadStripLogged("gfx/hand.png", 64, 64, 0, 4, kFlagsSprite);
    imgTiles = loadStripLogged("gfx/back_1.png", 64, 64, 0, 64, kFlagsSprite);
    imgComandi = loadStripLogged("gfx/comandi.png", 64, 64, 0, 16, kFlagsSprite);
    imgCommands = loadStripLogged("gfx/commands.png", 64, 64, 0, 16, kFlagsSprite);
    imgTeleporter = loadStripLogged("gfx/teleporter.png", 64, 64, 0, 12, kFlagsSprite);
    imgFxGlobal = loadStripLogged("gfx/FX_GLOBAL.png", 64, 64, 0, 16, kFlagsSprite);
    imgStar = loadStripLogged("gfx/star.png", 64, 64, 0, 16, kFlagsSprite);
    imgAccelerator = loadStripLogged("gfx/accelerator.png", 64, 64, 0, 16, kFlagsSprite);
    imgSmoke = loadStripLogged("gfx/smoke.png", 32, 32, 0, 16, kFlagsSprite);
    imgTitle = loadImageLogged("gfx/title.png", kFlagsSprite);
    imgOther = loadStripLogged("gfx/other.png", 128, 64, 0, 2, kFlagsSprite);
    imgResult = loadStripLogged("gfx/result.png", 128, 128, 0, 4, kFlagsSprite);
    imgEnemies = loadStripLogged("gfx/enemy_all.png", 64, 64, 0, 48, kFlagsSprite);
    imgBonus = loadStripLogged("gfx/bonus.png", 32, 32, 0, 32, kFlagsSprite);
    imgParchment = loadImageLogged("gfx/pergamena.png", platform::kImageDefaultFlags);
    imgGeneric = loadStripLogged("gfx/generic.png", 32, 32, 0, 16, kFlagsSprite);
    loadCommandBar();
    // Has to come after imgBonus is loaded, since it works on the image behind that handle. The
    // other pictures loaded here keep their handle point as the loader set it.
    platform::centreImageHandle(imgBonus);
    logLine("Loading gfx - finish");
}

// The file, sizes and last argument match the loadFont calls in loadFonts; keep both places in
// step, or the fonts prepared here are not the ones asked for later.
void prefetchFonts() {
    platform::prefetchFont(kFontFile, kSmallFontSize, true);
    platform::prefetchFont(kFontFile, kLargeFontSize, true);
}

void loadFonts() {
    // A small font that is already loaded is kept, so text can be drawn with it before this call.
    // The large font has no such test and is loaded again on each call.
    if (!fontSmall) fontSmall = platform::loadFont(kFontFile, kSmallFontSize, true);
    fontLarge = platform::loadFont(kFontFile, kLargeFontSize, true);
    // Comes last, so the small font is the current one whatever was loaded before it.
    platform::setFont(fontSmall);
}

// Empties the globals by walking hand-written lists of pointers. A new picture, sound, font or
// channel must be added here too, or its handle stays filled after the reset. The loaders can fill
// the handles again afterwards; loadFonts then reloads the small font as well, because its handle
// is empty.
void resetAssets() {
    for (platform::ImageHandle* image :
         {&imgLogo,    &imgMenu,        &imgPlayer1,   &imgPlayer2,  &imgBase,       &imgArrived,
          &imgHand,    &imgTiles,       &imgComandi,   &imgCommands, &imgTeleporter, &imgFxGlobal,
          &imgStar,    &imgAccelerator, &imgSmoke,     &imgTitle,    &imgOther,      &imgResult,
          &imgEnemies, &imgBonus,       &imgParchment, &imgGeneric}) {
        image->reset();
    }
    // Drops only this owner's share: the bar itself lives on while another shared pointer holds
    // it.
    commandBar.reset();
    for (platform::SoundHandle* sound :
         {&titleSong, &sndGo, &sndFailedLevel, &sndApplause, &sndGameOver, &sndClick, &sndClickX,
          &sndWrong, &sndMagic3, &sndMagic41, &sndMagic1, &sndMove, &sndAlarm, &sndComplete,
          &sndDestroy, &sndAccelerator, &sndTeleporter, &sndGlyph, &sndSequenceOk}) {
        sound->reset();
    }
    fontSmall.reset();
    fontLarge.reset();
    for (platform::ChannelHandle* channel :
         {&musicChannel, &sfxChannel1, &sfxChannel2, &sfxChannel3}) {
        channel->reset();
    }
    screenGrab.reset();
}
