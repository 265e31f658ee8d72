/*
 * Keeps the world number, the background and the music in step as the game moves between levels.
 * Loading goes through one routine that reads currentWorld, so its callers clear the old
 * background, let go of the old tune and set the number before they call it.
 */
#include "shell/world_scenery.h"

#include <string>

#include "platform/audio.h"
#include "platform/image.h"
#include "shell/game_globals.h"
#include "shell/game_log.h"
#include "shell/memory_figures.h"
#include "shell/sound_channels.h"

int currentWorld;
int levelInWorld;
platform::PixmapHandle worldPixmap;
std::shared_ptr<BigImage> worldBackground;
platform::SoundHandle worldMusic;

namespace {

// The pointer goes on holding the cleared object until the next load replaces it; before the first
// load there is none to clear.
void dropWorldBackground() {
    if (worldBackground) worldBackground->Clear();
}

// Picture and music of currentWorld. A missing picture falls back to world 0
// and a missing tune to the first world's, so every world can be played.
void loadWorldPictureAndMusic(bool startMusic) {
    const std::string world = std::to_string(currentWorld);
    logLine("Load Pixmap...");
    worldPixmap = platform::loadPixmap("gfx/world_" + world + ".png");
    // Logged before the fallback, so 1 means the world's own picture failed even if world 0's then
    // loads.
    logLine("Is null ? " + std::to_string(worldPixmap ? 0 : 1));

    logLine("Load music...");
    worldMusic = platform::loadSound("music/o_t" + world + ".ogg");
    if (!worldMusic) worldMusic = platform::loadSound("music/o_t1.ogg");
    if (startMusic) platform::playOnChannel(musicChannel, worldMusic);
    logLine("Music loaded...");

    if (!worldPixmap) {
        worldPixmap = platform::loadPixmap("gfx/world_0.png");
        logLine("Errore con Background - non esiste world_" + world + ".png");
    }
    logLine("Setting up megaimage");
    worldBackground = makeBigImage(worldPixmap);
}

void moveToNextWorld() {
    levelInWorld = 1;
    currentWorld += 1;
    // World 8 is followed by world 0.
    if (currentWorld == kWorldCount) currentWorld = 0;

    // Free the old world before the new picture comes in, to keep the peak low.
    dropWorldBackground();
    platform::stopChannel(musicChannel);
    worldMusic.reset();
    logLine("GC     :" + std::to_string(collectGarbage()));
    logLine("Memoria: " + std::to_string(allocatedBytes()));
    logLine("Carica nuovo background");
    collectGarbage();

    loadWorldPictureAndMusic(true);
    logLine("Memoria: " + std::to_string(allocatedBytes()));
}

}  // namespace

void loadWorldScenery() {
    logLine("star setbase GFX");
    dropWorldBackground();
    worldMusic.reset();
    collectGarbage();
    // Whole-number division: level 27 gives world 2. levelInWorld is left as it was.
    currentWorld = currentLevel / kLevelsPerWorld;
    loadWorldPictureAndMusic(false);
    logLine("Fine SetBaseGFX");
}

void showWorldScenery(int world, bool startMusic) {
    // The second step brings negative numbers into range: -1 leaves -1, plus 9 is 8; 10 gives 1.
    world = ((world % kWorldCount) + kWorldCount) % kWorldCount;
    // Both handles must be there, so a world whose picture or tune failed to load is tried again.
    if (world == currentWorld && worldPixmap && worldMusic) {
        if (startMusic) platform::playOnChannel(musicChannel, worldMusic);
        return;
    }
    dropWorldBackground();
    platform::stopChannel(musicChannel);
    worldMusic.reset();
    collectGarbage();
    currentWorld = world;
    loadWorldPictureAndMusic(startMusic);
}

void prefetchWorldPicture(int level) {
    // This name must match the one loadWorldPictureAndMusic builds, or the wrong picture is
    // decoded ahead.
    platform::prefetchPixmap("gfx/world_" + std::to_string(level / kLevelsPerWorld) + ".png");
}

void advanceWorldScenery() {
    levelInWorld += 1;
    // From 10 the step gives 11, which moves on and sets the position back to 1.
    if (levelInWorld > kLevelsPerWorld) moveToNextWorld();
    if (!worldPixmap) {
        logLine("Warning: No background set!");
        loadWorldScenery();
    }
}

// With the position at 0 and no picture, the next advanceWorldScenery steps to 1 and loads the
// scenery by currentLevel.
void resetWorldScenery() {
    currentWorld = 0;
    levelInWorld = 0;
    worldPixmap.reset();
    worldBackground.reset();
    worldMusic.reset();
}
