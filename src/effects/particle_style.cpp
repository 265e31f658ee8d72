/*
 * Fills in the templates that particles are made from. Create enters a white style in styleList,
 * and the setters turn targets such as a final size or alpha into a start value and a change per
 * step. These steps are worked out at the call, so a setter given -1 uses the duration in force at
 * that moment, and Duration has to be called before it. Some random jitter is drawn here too,
 * which makes the order of the calls matter for the random sequence.
 */
#include "effects/particle_style.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/console.h"
#include "shell/random.h"

LinkedList<tPartStyle> styleList;

tPartStyle::tPartStyle() : timer(platform::millisecs()) {}

void tPartStyle::SetOutScreen(int flag) { OutScreen = flag; }

void tPartStyle::SetEmitter(const PartStyleRef& style, int delayMs) {
    emitter_style = style;
    emitter_delay = delayMs;
}

// The copy keeps the original's timer and shares its picture and emitter style instead of
// duplicating them.
PartStyleRef tPartStyle::Copy() const { return std::make_shared<tPartStyle>(*this); }

int tPartStyle::Save(const std::string&) { return 0; }
int tPartStyle::Load(const std::string&) { return 0; }

PartStyleRef tPartStyle::Create() {
    auto style = std::make_shared<tPartStyle>();
    style->SetColor(255, 255, 255);
    style->RandomColor = 0;
    styleList.pushBack(style);
    return style;
}

// Only colour, alpha and the rotation and direction flags go back; picture, size, gravity,
// duration and emission area stay as set.
void tPartStyle::Reset() {
    RandomColor = 0;
    ROTATION_MODE = 0;
    RANDOM_DIRECTION = 0;
    alpha = 1.0f;
    alpha_i = 0.0f;
    SetColor(255, 255, 255);
}

void tPartStyle::Clear() { ROTATION_MODE = 0; }

void tPartStyle::SetGravity(float ax, float ay) {
    // The arguments are stored as increments, and the gravity built up so far starts again from
    // zero.
    gx = 0.0f;
    gy = 0.0f;
    gx_i = ax;
    gy_i = ay;
}

void tPartStyle::SetImage(const platform::ImageHandle& picture, int frame) {
    imagePointer = picture;
    image = frame;
    // A missing picture or frame is only reported; the values are stored all the same.
    if (!picture) platform::printLine("NO IMAGE");
    if (frame == -1) platform::printLine("NO IMAGE");
}

void tPartStyle::SetAnimImage(int looped, const platform::ImageHandle& picture, int first, int last,
                              int msPerFrame) {
    imagePointer = picture;
    imageStart = first;
    ImageEnd = last;
    ImageSpeed = msPerFrame;
    imageLooped = looped;
    if (!picture) platform::printLine("NO IMAGE!");
}

void tPartStyle::EmissionArea(float x1, float x2, float y1, float y2, float fuzz) {
    ex1 = x1;
    ex2 = x2;
    ey1 = y1;
    ey2 = y2;
    emiss_fuzzy = fuzz;
}

void tPartStyle::Duration(int d, int fuzz) {
    dur_fuzzy = fuzz;
    dur = d + shell::effectsRandomInt(-fuzz, fuzz);
}

void tPartStyle::SetSize(float sizeX, float sizeY) {
    sx = sizeX;
    sy = sizeY;
}

void tPartStyle::SizeTo(float sx0, float sy0, float sx1, float sy1, int n) {
    const float steps = static_cast<float>(stepsOrDuration(n));
    sx = sx0;
    sy = sy0;
    // Growing from 0.1 to 1 in 100 steps gives 0.009 per step.
    sx_i = (sx1 - sx0) / steps;
    sy_i = (sy1 - sy0) / steps;
}

void tPartStyle::RotateTo(float a0, float a1, int n) {
    rot = a0;
    rot_i = (a1 - a0) / static_cast<float>(stepsOrDuration(n));
    ROTATION_MODE = 1;
}

int tPartStyle::Size() { return 0; }

void tPartStyle::Rotate(float angle, float step, float fuzz) {
    rot = angle;
    rot_fuz = fuzz;
    // This draw shifts the step for the whole style; the fuzz is also stored in rot_fuz.
    rot_i = step + shell::effectsRandomFloat(-fuzz, fuzz);
    ROTATION_MODE = 0;
}

void tPartStyle::FadeIn(float a0, int n) {
    alpha = a0;
    // The cap keeps a step from exceeding full alpha, even when n is 0 and a0 is below 1, where
    // the division gives infinity.
    alpha_i = std::min((1.0f - a0) / static_cast<float>(stepsOrDuration(n)), 1.0f);
    ALPHA_MODE = 0;
}

void tPartStyle::FadeOut(float a0, int n) {
    // Single precision on purpose: FadeOut(1, 50) must cross zero in frame 51.
    alpha = a0;
    // FadeOut(1, 50) gives -0.02 per step.
    alpha_i = (0.0f - a0) / static_cast<float>(stepsOrDuration(n));
    ALPHA_MODE = 1;
}

void tPartStyle::SetDirection(float dirX, float dirY, float speedFuzz) {
    dx = dirX;
    dy = dirY;
    speed_fuzzy = speedFuzz;
}

int tPartStyle::DirectionTo() { return 0; }

void tPartStyle::SetColor(int r, int g, int b) {
    scol[0] = r;
    scol[1] = g;
    scol[2] = b;
}

int tPartStyle::OnDestroy() { return 0; }

// Only the mode changes, so the alpha and step of an earlier fade remain in the style.
void tPartStyle::AlphaFade(float, float, int) { ALPHA_MODE = 2; }
