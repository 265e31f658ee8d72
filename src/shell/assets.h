#pragma once
// Every picture, sound and font of the game, loaded once at start-up and kept
// for the whole run. An empty handle means the file was missing: drawing or
// playing it does nothing, and the game goes on.
#include <memory>
#include <string>

#include "platform/types.h"
#include "shell/big_image.h"
#include "shell/sound_channels.h"

// Image strips and pictures.
extern platform::ImageHandle imgLogo;
extern platform::ImageHandle imgMenu;
extern platform::ImageHandle imgPlayer1;
extern platform::ImageHandle imgPlayer2;
extern platform::ImageHandle imgBase;
extern platform::ImageHandle imgArrived;
extern platform::ImageHandle imgHand;
extern platform::ImageHandle imgTiles;
extern platform::ImageHandle imgComandi;
extern platform::ImageHandle imgCommands;
extern platform::ImageHandle imgTeleporter;
extern platform::ImageHandle imgFxGlobal;
extern platform::ImageHandle imgStar;
extern platform::ImageHandle imgAccelerator;
extern platform::ImageHandle imgSmoke;
extern platform::ImageHandle imgTitle;
extern platform::ImageHandle imgOther;
extern platform::ImageHandle imgResult;
extern platform::ImageHandle imgEnemies;
extern platform::ImageHandle imgBonus;
extern platform::ImageHandle imgParchment;
extern platform::ImageHandle imgGeneric;
extern std::shared_ptr<BigImage> commandBar;

// Sounds (worldMusic belongs to the world scenery).
extern platform::SoundHandle titleSong;
extern platform::SoundHandle sndGo;
extern platform::SoundHandle sndFailedLevel;
extern platform::SoundHandle sndApplause;
extern platform::SoundHandle sndGameOver;
extern platform::SoundHandle sndClick;
extern platform::SoundHandle sndClickX;
extern platform::SoundHandle sndWrong;
extern platform::SoundHandle sndMagic3;
extern platform::SoundHandle sndMagic41;
extern platform::SoundHandle sndMagic1;
extern platform::SoundHandle sndMove;
extern platform::SoundHandle sndAlarm;
extern platform::SoundHandle sndComplete;
extern platform::SoundHandle sndDestroy;
extern platform::SoundHandle sndAccelerator;
extern platform::SoundHandle sndTeleporter;
extern platform::SoundHandle sndGlyph;
extern platform::SoundHandle sndSequenceOk;

extern platform::FontHandle fontSmall;  // 18 px, the everyday font
extern platform::FontHandle fontLarge;  // 24 px

// The last picture of the level, frozen behind the pause menu and the fades.
extern platform::PixmapHandle screenGrab;

// Loaders that leave a line in the diagnostic log when a file is missing.
platform::ImageHandle loadImageLogged(const std::string& path, int flags);
platform::ImageHandle loadStripLogged(const std::string& path, int cellWidth, int cellHeight,
                                      int firstFrame, int frameCount, int flags);
platform::SoundHandle loadSoundLogged(const std::string& path);

// The built-in logo, available even without the gfx folder.
void loadLogo();
void loadMenuStrip();
void allocateSoundChannels();
// The twenty sounds; the world music starts as "music/o_t1.ogg".
void loadSounds();
// The play pictures and the command bar, with their log lines.
void loadGraphics();
// fontSmall (if not loaded yet) and fontLarge; fontSmall becomes current.
inline constexpr const char* kFontFile = "gfx/zeroes.TTF";
inline constexpr int kSmallFontSize = 18;
inline constexpr int kLargeFontSize = 24;
// Has the game's two fonts rasterised on a worker while start-up goes on.
void prefetchFonts();
void loadFonts();

void resetAssets();
