// The preset table. Rotate(a, s, z) draws its jitter once here and once per
// particle; FadeOut(1, n) ends a particle after about n frames.
#include "effects/particle_styles.h"

#include "shell/game_state.h"
#include "shell/random.h"

PartStyleRef psFinaleSparks;
PartStyleRef psSparkleDrift;
PartStyleRef psScreenRain;
PartStyleRef psResultZoom;
PartStyleRef psBonusRise;
PartStyleRef psBonusAnim;
PartStyleRef psSmokePuff;
PartStyleRef psSmokeCloud;
PartStyleRef psSmokeDark;
PartStyleRef psDustTrail;
PartStyleRef psArrivalFlash;
PartStyleRef psColourPop;
PartStyleRef psShrinkGlow;
PartStyleRef psStarShower;
PartStyleRef psRingGrow;
PartStyleRef psStarBurst;
PartStyleRef psColourFountain;
PartStyleRef psColourSpark;
PartStyleRef psArrivalWide;
PartStyleRef psColourFountainSmall;

namespace {

constexpr int kMsPerFrame = 125;
constexpr int kLooping = 0;
constexpr int kOnce = 1;

PartStyleRef* const kPresets[] = {
    &psFinaleSparks, &psSparkleDrift,   &psScreenRain,  &psResultZoom,  &psBonusRise,
    &psBonusAnim,    &psSmokePuff,      &psSmokeCloud,  &psSmokeDark,   &psDustTrail,
    &psArrivalFlash, &psColourPop,      &psShrinkGlow,  &psStarShower,  &psRingGrow,
    &psStarBurst,    &psColourFountain, &psColourSpark, &psArrivalWide, &psColourFountainSmall,
};

void grow(tPartStyle& s, float from, float to, int frames) { s.SizeTo(from, from, to, to, frames); }

void setupFinaleSparks(tPartStyle& s) {
    s.SetImage(imgFxGlobal, 11);
    s.Duration(1000, 0);
    s.SetDirection(0, 0, 5);
    s.RANDOM_DIRECTION = 1;
    s.RandomColor = 1;
    grow(s, 0.1f, 1, 100);
    s.Rotate(0, -1, 2);
}

void setupSparkleDrift(tPartStyle& s) {
    s.SetImage(imgFxGlobal, 11);
    s.Duration(1000, 0);
    s.SetDirection(0, -1, -1.5f);
    s.EmissionArea(-32, 32, -16, 16, 0);
    s.SetSize(0.4f, 0.4f);
    s.Rotate(0, -1, 2);
    s.FadeOut(1, 50);
}

void setupScreenRain(tPartStyle& s) {
    s.SetImage(imgFxGlobal, 2);
    s.Duration(250, 0);
    s.SetDirection(0, 1, 2);
    // As wide as the display, whatever its size.
    const float half = static_cast<float>(screenCenterX);
    s.EmissionArea(-half, half, -8, 8, 0);
    s.Rotate(0, -5, 2);
    s.FadeOut(1, 440);
}

// The result pictures are drawn at 128 px, and a size never stops growing:
// zooming up towards 4 left them blurred, four times their size, over the
// word and the prompt. Half size up to their own size over their fading life
// keeps them sharp and clear of the text below.
constexpr int resultZoomLife = 440;
void setupResultZoom(tPartStyle& s) {
    s.SetImage(imgResult, 0);
    s.Duration(250, 0);
    grow(s, 0.5f, 1, resultZoomLife);
    s.FadeOut(1, resultZoomLife);
}

void setupBonusRise(tPartStyle& s) {
    s.SetImage(imgBonus, 1);
    s.Duration(1000, 0);
    s.SetDirection(0, -1, 0);
    grow(s, 0.1f, 2, 80);
    s.FadeOut(1, 130);
}

void setupBonusAnim(tPartStyle& s) {
    s.SetAnimImage(kLooping, imgBonus, 24, 28, kMsPerFrame);
    s.Duration(1000, 0);
    s.SetDirection(0, -1, 0);
    grow(s, 0.1f, 2, 80);
    s.FadeOut(1, 130);
}

void setupSmoke(tPartStyle& s, int first, int last, int duration, float area, float fuzz,
                float gravity) {
    s.SetAnimImage(kOnce, imgSmoke, first, last, kMsPerFrame);
    s.Duration(duration, 0);
    s.SetDirection(0, -1, 2);
    s.EmissionArea(-area, area, -area, area, fuzz);
    if (gravity != 0) s.SetGravity(0, gravity);
}

void setupDustTrail(tPartStyle& s) {
    s.SetImage(imgFxGlobal, 1);
    s.Duration(50, 0);
    s.SetDirection(0, -0.5f, 1);
    s.EmissionArea(-16, 16, -4, 4, 0);
    s.Rotate(0, 2, 2);
    s.FadeOut(1, 50);
}

void setupArrival(tPartStyle& s, int first, int last) {
    s.SetAnimImage(kOnce, imgArrived, first, last, kMsPerFrame);
    s.Duration(200, 0);
    s.FadeOut(1, 200);
}

void setupColourPop(tPartStyle& s) {
    s.SetImage(imgFxGlobal, 0);
    s.Duration(100, 0);
    s.SetDirection(0, -1, 2);
    s.RandomColor = 1;
    s.EmissionArea(-32, 32, 0, 16, 0);
    grow(s, 0.1f, 1, 100);
    s.Rotate(0, -1, 2);
    s.FadeOut(1, 100);
}

void setupShrinkGlow(tPartStyle& s) {
    s.SetImage(imgFxGlobal, 11);
    s.Duration(100, 0);
    s.SetDirection(0, -1, 2);
    s.EmissionArea(-32, 32, 0, 16, 0);
    grow(s, 1, 0.1f, 100);
    s.Rotate(0, -1, 1.5f);
    s.FadeOut(1, 100);
}

void setupStarShower(tPartStyle& s) {
    s.SetAnimImage(kLooping, imgStar, 0, 15, kMsPerFrame);
    s.Duration(1000, 0);
    s.SetDirection(0, 1, 2);
    s.EmissionArea(-300, 300, -8, 8, 0);
    s.SetGravity(0, 0.1f);
}

void setupRingGrow(tPartStyle& s) {
    s.SetImage(imgFxGlobal, 12);
    s.Duration(400, 0);
    grow(s, 0.5f, 4, -1);  // over dur: 400 frames
    s.Rotate(0, 1, 2);
    s.FadeOut(1, 100);
}

void setupStarBurst(tPartStyle& s) {
    s.SetAnimImage(kLooping, imgStar, 0, 15, kMsPerFrame);
    s.Duration(1000, 0);
    // Every particle replaces this direction with a random one.
    const float dirX = shell::effectsRandomFloat(-1, 1);
    const float dirY = shell::effectsRandomFloat(-1, 1);
    s.SetDirection(dirX, dirY, 2);
    s.RANDOM_DIRECTION = 1;
}

void setupColourFountain(tPartStyle& s, float areaX, float areaY, float size) {
    s.SetImage(imgFxGlobal, 0);
    s.Duration(1000, 0);
    s.SetDirection(0, 0, -2);
    s.RandomColor = 1;
    s.EmissionArea(-areaX, areaX, -areaY, areaY, 0);
    s.SetGravity(0, -0.1f);
    grow(s, 0.1f, size, 100);
    s.Rotate(0, -1, 2);
}

void setupColourSpark(tPartStyle& s) {
    s.SetImage(imgFxGlobal, 12);
    s.Duration(1000, 0);
    s.SetDirection(0, -0.5f, 0);
    s.RandomColor = 1;
    s.EmissionArea(-5, 5, -5, 5, 0);
    grow(s, 0.1f, 1.5f, 100);
    s.Rotate(0, -1, 2);
    s.FadeOut(1, 130);
}

void setupArrivalWide(tPartStyle& s) {
    setupArrival(s, 8, 15);
    s.SetSize(1.5f, 1.8f);
}

}  // namespace

std::span<PartStyleRef* const> presetParticleStyles() { return kPresets; }

void createParticleStyles() {
    for (PartStyleRef* preset : kPresets) *preset = tPartStyle::Create();
}

void setupParticleStyles() {
    // Without createParticleStyles (a test, a second set-up) the table still
    // has every style to configure.
    for (PartStyleRef* preset : kPresets)
        if (!*preset) *preset = tPartStyle::Create();
    // In the order of the table, so the set-up's random draws keep their order.
    setupFinaleSparks(*psFinaleSparks);
    setupSparkleDrift(*psSparkleDrift);
    setupScreenRain(*psScreenRain);
    setupResultZoom(*psResultZoom);
    setupBonusRise(*psBonusRise);
    setupBonusAnim(*psBonusAnim);
    setupSmoke(*psSmokePuff, 0, 7, 100, 8, 5, 0.01f);
    setupSmoke(*psSmokeCloud, 0, 7, 100, 32, 5, 0.01f);
    setupSmoke(*psSmokeDark, 8, 15, 200, 8, 0, 0);
    setupDustTrail(*psDustTrail);
    setupArrival(*psArrivalFlash, 0, 5);
    setupColourPop(*psColourPop);
    // Made a second time; the first one stays in styleList, unused.
    psShrinkGlow = tPartStyle::Create();
    setupShrinkGlow(*psShrinkGlow);
    setupStarShower(*psStarShower);
    setupRingGrow(*psRingGrow);
    setupStarBurst(*psStarBurst);
    setupColourFountain(*psColourFountain, 32, 32, 2);
    setupColourSpark(*psColourSpark);
    setupArrivalWide(*psArrivalWide);
    setupColourFountain(*psColourFountainSmall, 16, 8, 1);
}

void showBonusKindOnRise(int kind) {
    if (psBonusRise) psBonusRise->SetImage(imgBonus, kind);
}

void showResultKindOnZoom(int resultKind) {
    if (psResultZoom) psResultZoom->SetImage(imgResult, resultKind - 1);
}
