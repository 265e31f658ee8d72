// The celebration after the last level: a turning, brightening picture,
// star bursts and the closing words, until the player presses Escape.
#include "screens/game_complete.h"

#include <algorithm>

#include "effects/particle_styles.h"
#include "effects/particles.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/language.h"
#include "screens/profiles.h"
#include "screens/shown_screen.h"
#include "shell/assets.h"
#include "shell/display_setup.h"
#include "shell/game_config.h"
#include "shell/game_state.h"
#include "shell/text_drawing.h"
#include "shell/text_numbers.h"

namespace {

constexpr float pictureScale = 3.2f;
constexpr float largePictureScale = 7.0f;
// Added once per frame, not by the clock, so a full turn takes 1800 frames.
constexpr float degreesPerFrame = 0.2f;
constexpr int pointerFrame = 1;
constexpr int wordsAboveBottom = 60;

// Old particles are cleared before the two emitters are created, or these would be wiped as well.
void startCelebration() {
    platform::setClearColor(255, 255, 255);
    tparticle::ClearAll();
    frameFactor = 1.0f;
    const float x = static_cast<float>(screenCenterX);
    const float y = static_cast<float>(screenCenterY);
    // A null emitter is skipped, so the screen still runs without that effect.
    if (tparticle* burst = tparticle::CreateEmitter(psStarBurst, x, y, 5, 125, 0.0f, 0.0f))
        burst->Static(1);
    if (tparticle* sparks = tparticle::CreateEmitter(psFinaleSparks, x, y, 10, 125, 0.0f, 0.0f))
        sparks->Static(1);
    platform::setBlend(platform::BlendMode::Alpha);
    // With the handle in its middle, the picture sits centred on the point it is drawn at and
    // turns about it.
    platform::centreImageHandle(imgBase);
}

// Cyan at first, white within five frames, turning slowly.
void drawTurningPicture(float angle) {
    platform::setBlend(platform::BlendMode::Alpha);
    // Red grows with the angle: 0 at first, 102 at 0.4 degrees. The cap is needed because the
    // angle keeps growing long after red has reached 255.
    platform::setColor(std::min(static_cast<int>(angle * 255.0f), 255), 255, 255);
    platform::setAlpha(1.0f);
    const float scale = largeDisplay != 0 ? largePictureScale : pictureScale;
    platform::setScale(scale, scale);
    platform::setRotation(angle);
    platform::drawImage(imgBase, static_cast<float>(screenCenterX),
                        static_cast<float>(screenCenterY));
    // Rotation and scale are global drawing state; left set, they would also turn and enlarge what
    // is drawn next.
    platform::setRotation(0.0f);
    platform::setScale(1.0f, 1.0f);
}

void drawClosingWords() {
    platform::setScale(2.0f, 2.5f);
    platform::setColor(255, 50, 50);
    drawText(langText[textYouDidIt], 0, static_cast<float>(screenCenterY), 1, 1);
    platform::setScale(1.0f, 1.0f);
    drawText(langText[textEveryoneHome], 0, static_cast<float>(screenHeight - wordsAboveBottom), 1,
             1);
    // Back to white, or the hand drawn next would be tinted red.
    platform::setColor(255, 255, 255);
}

}  // namespace

void runGameCompleteScreen() {
    const ShownScreen shown("complete");
    startCelebration();
    float angle = 0.0f;
    // The Escape of the frame that ended the game must not close it at once.
    platform::flushInput();
    // The test comes last, so at least one frame is shown. Within a frame the hand is drawn after
    // picture and words, which keeps it on top of them.
    do {
        drawTurningPicture(angle);
        angle += degreesPerFrame;
        tparticle::Update(0, 0);
        drawClosingWords();
        platform::drawImage(imgHand, static_cast<float>(platform::pointerX()),
                            static_cast<float>(platform::pointerY()), pointerFrame);
        // Checked every frame, so the song starts again whenever the channel falls silent; music
        // already playing there is left to finish first.
        if (!platform::channelPlaying(musicChannel))
            platform::playOnChannel(musicChannel, titleSong);
        platform::flip(-1);
    } while (!platform::keyDown(platform::Key::Escape));
    platform::setScale(1.0f, 1.0f);
    platform::setRotation(0.0f);
    // Removes the emitters made for this screen so that they do not carry on over the title.
    tparticle::ClearAll();
    gameState = stateTitle;
    // Set before saveProfile, so the flag already holds when the profile is written.
    gameCompleted = 1;
    saveProfile(userName);
    // Drops the Escape that ended the loop, so the title does not react to it too.
    platform::flushInput();
}
