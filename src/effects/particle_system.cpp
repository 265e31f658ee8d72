#include <algorithm>
#include <cmath>

#include "effects/particles.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "shell/game_state.h"
#include "shell/mathdeg.h"
#include "shell/random.h"

struct tparticle::Frame {
    int now;
    float width;
    float height;
    float factor;  // frameFactor: only the position follows it
};

namespace {

// Blend mode, rotation, scale, colour and alpha as the pass found them.
class SavedDrawState {
public:
    SavedDrawState()
        : blend_(platform::getBlend()),
          rotation_(platform::getRotation()),
          scaleX_(platform::scaleX()),
          scaleY_(platform::scaleY()),
          red_(platform::colorRed()),
          green_(platform::colorGreen()),
          blue_(platform::colorBlue()),
          alpha_(platform::getAlpha()) {}
    ~SavedDrawState() {
        platform::setBlend(blend_);
        platform::setColor(red_, green_, blue_);
        platform::setAlpha(alpha_);
        platform::setScale(scaleX_, scaleY_);
        platform::setRotation(rotation_);
    }

private:
    platform::BlendMode blend_;
    float rotation_, scaleX_, scaleY_;
    int red_, green_, blue_;
    float alpha_;
};

// Real to integer drops the fraction, as everywhere in the game.
int truncated(float value) { return shell::truncToInt(value); }

}  // namespace

tparticle::Frame tparticle::frameNow() {
    return {platform::millisecs(), static_cast<float>(platform::displayWidth()),
            static_cast<float>(platform::displayHeight()), frameFactor};
}

void tparticle::ClearAll() { particleList.clear(); }

void tparticle::CircularEmitter(const PartStyleRef& style, float x, float y, float radius,
                                int count, int delayMs) {
    const int stepDegrees = 360 / std::clamp(count, 1, 360);
    for (int angle = 0; angle < 360; angle += stepDegrees) {
        const float s = shell::sinDeg(static_cast<float>(angle));
        const float c = shell::cosDeg(static_cast<float>(angle));
        CreateEmitter(style, static_cast<float>(truncated(x + s * radius)),
                      static_cast<float>(truncated(y + c * radius)), 1, delayMs, s, c);
    }
}

void tparticle::Static(int n) { emitter_duration = n; }

tparticle* tparticle::CreateEmitter(const PartStyleRef& style, float x, float y, int number,
                                    int delayMs, float fdx, float fdy) {
    if (particleList.size() >= maxParticles) return nullptr;
    tparticle* e = particleList.makeAtBack();
    e->tipo = 0;
    e->emitter_status = 1;
    e->x = x;
    e->y = y;
    e->timer = 0;
    e->del = delayMs;
    e->number = number;
    e->stile = style;
    if (style) {
        e->x1 = style->ex1;
        e->x2 = style->ex2;
        e->y1 = style->ey1;
        e->y2 = style->ey2;
    }
    e->fdx = fdx;
    e->fdy = fdy;
    e->force_direction = (fdx != 0.0f || fdy != 0.0f) ? 1 : 0;
    return e;
}

tparticle* tparticle::CreateParticle(const PartStyleRef& style, float x, float y, float fdx,
                                     float fdy) {
    if (!style || particleList.size() >= maxParticles) return nullptr;
    const tPartStyle& s = *style;
    const int now = platform::millisecs();
    // Emitters go first in the list, so they run before what they emit. The
    // record is filled in a fixed order so that the random draws keep theirs.
    tparticle* p = s.emitter_style ? particleList.makeAtFront() : particleList.makeAtBack();
    // Where and of which style.
    p->tipo = 1;
    p->x = x;
    p->y = y;
    p->stile = style;
    // Look and its change per frame, from the style.
    p->alpha = s.alpha;
    p->alpha_i = s.alpha_i;
    p->rot = s.rot;
    p->rot_i = s.rot_i;
    p->sx = s.sx;
    p->sy = s.sy;
    p->rot_fuz = s.rot_fuz;
    p->sx_i = s.sx_i;
    p->sy_i = s.sy_i;
    p->outscreen = s.OutScreen;
    // Spread over the emission area, then jittered, x before y.
    p->x += static_cast<float>(shell::effectsRandomInt(truncated(s.ex1), truncated(s.ex2)));
    p->x += static_cast<float>(
        shell::effectsRandomInt(truncated(-s.emiss_fuzzy), truncated(s.emiss_fuzzy)));
    p->y += static_cast<float>(shell::effectsRandomInt(truncated(s.ey1), truncated(s.ey2)));
    p->y += static_cast<float>(
        shell::effectsRandomInt(truncated(-s.emiss_fuzzy), truncated(s.emiss_fuzzy)));
    // The picture and its animation.
    p->imagePointer = s.imagePointer;
    p->image = s.imageStart;
    p->force_direction = s.FORCE_DIRECTION;
    p->imageStart = s.imageStart;
    p->ImageEnd = s.ImageEnd;
    p->ImageSpeed = s.ImageSpeed + shell::effectsRandomInt(-10, 10);
    p->imageLooped = s.imageLooped;
    p->imageTimer = now;
    if (s.imageStart == s.ImageEnd) p->image = s.image;
    // Colour and emitting.
    std::copy(std::begin(s.scol), std::end(s.scol), std::begin(p->scol));
    p->emitter_style = s.emitter_style;
    p->emitter_delay = s.emitter_delay;
    p->emitter_timer = now;
    if (s.RandomColor == 1) {
        for (int& c : p->scol) c = shell::effectsRandomInt(1, 255);
    }
    p->ALPHA_MODE = s.ALPHA_MODE;
    p->RandomColor = s.RandomColor;
    if (s.imagePointer) p->imgx = p->imgy = platform::imageWidth(s.imagePointer);
    // Age and gravity.
    p->timer = now;
    p->gx = s.gx;
    p->gy = s.gy;
    p->gx_i = s.gx_i;
    p->gy_i = s.gy_i;
    if (p->rot_fuz != 0.0f) p->rot_i += shell::effectsRandomFloat(-p->rot_fuz, p->rot_fuz);
    // Life and motion; a forced direction wins over the style's.
    p->dur = s.dur;
    p->dx = s.dx;
    p->dy = s.dy;
    // A random vector inside a square, not a circle.
    if (s.RANDOM_DIRECTION == 1) {
        p->dx = shell::effectsRandomFloat(-1.0f, 1.0f) +
                shell::effectsRandomFloat(-s.speed_fuzzy, s.speed_fuzzy);
        p->dy = shell::effectsRandomFloat(-1.0f, 1.0f) +
                shell::effectsRandomFloat(-s.speed_fuzzy, s.speed_fuzzy);
    }
    if (fdx != 0.0f || fdy != 0.0f) p->force_direction = 1;
    if (p->force_direction == 1) {
        p->dx = fdx;
        p->dy = fdy;
    }
    return p;
}

void tparticle::Update(float scrollX, float scrollY) {
    SavedDrawState saved;
    platform::setBlend(platform::BlendMode::Alpha);
    const Frame frame = frameNow();
    // The successor is taken before the element is handled, because the
    // element may unlink itself; elements appended behind it are still ahead.
    for (tparticle* p = particleList.first(); p;) {
        tparticle* following = ParticleList::next(p);
        p->drawIn(frame, scrollX, scrollY);
        p = following;
    }
}

void tparticle::Stop() { emitter_status = 0; }

void tparticle::Run() { emitter_status = 1; }

void tparticle::draw(float scrollX, float scrollY) { drawIn(frameNow(), scrollX, scrollY); }

void tparticle::drawIn(const Frame& frame, float scrollX, float scrollY) {
    if (tipo == 0 && emitter_status == 1) {
        runEmitter(frame);
        return;
    }
    platform::setColor(scol[0], scol[1], scol[2]);
    platform::setAlpha(alpha);
    platform::setRotation(rot);
    platform::setScale(sx, sy);
    subEmit(frame);
    drawSprite(frame, scrollX, scrollY);
    step(frame);
    if (offDisplay(frame, scrollX, scrollY) || alpha < 0.0f) dead_mode = 1;
    if (dead_mode != 0) particleList.recycle(this);  // last use of this element
}

void tparticle::runEmitter(const Frame& frame) {
    // A new emitter bursts on its first pass, whatever the clock says: its
    // timer of 0 alone would hold it back for del ms after the program starts.
    if (burstYet && !(frame.now > timer + del)) return;
    const float emitX = static_cast<float>(truncated(x));
    const float emitY = static_cast<float>(truncated(y));
    for (int i = 0; i < number; ++i) CreateParticle(stile, emitX, emitY, fdx, fdy);
    timer = frame.now;
    burstYet = true;
    if (emitter_duration <= 0) particleList.recycle(this);  // one-shot
}

void tparticle::subEmit(const Frame& frame) {
    if (!emitter_style || !(frame.now > emitter_timer + emitter_delay)) return;
    tparticle* child = CreateParticle(emitter_style, static_cast<float>(truncated(x)),
                                      static_cast<float>(truncated(y)), 0.0f, 0.0f);
    if (child) child->emitter_style.reset();  // children do not emit
    emitter_timer = frame.now;
}

void tparticle::drawSprite(const Frame& frame, float scrollX, float scrollY) {
    if (!imagePointer || image == -1) {
        platform::drawRect(x + scrollX, y + scrollY, 2.0f, 2.0f);
        return;
    }
    platform::centreImageHandle(imagePointer);
    if (ImageEnd > imageStart && frame.now > imageTimer + ImageSpeed) {
        image += 1;
        if (image > ImageEnd) {
            if (imageLooped == 1) {
                dead_mode = 2;
                image = ImageEnd;  // the last frame shows once more
            } else {
                image = imageStart;
            }
        }
        imageTimer = frame.now;
    }
    if (image > -1) platform::drawImage(imagePointer, x + scrollX, y + scrollY, image);
}

// Drawn with last frame's state, then advanced. Only the position follows
// frameFactor; alpha, turn, size and gravity take a full step every frame.
void tparticle::step(const Frame& frame) {
    gx += gx_i;
    gy += gy_i;
    if (ALPHA_MODE == 0 && alpha_i != 0.0f) {
        stepFadeIn(frame);
    } else {
        alpha += alpha_i;
    }
    rot += rot_i;
    sx += sx_i;
    sy += sy_i;
    x += dx * frame.factor;
    y += dy * frame.factor;
    x += gx * frame.factor;
    y += gy * frame.factor;
}

// Fade-in: the particle rises to full alpha at its step, holds there for its
// duration, then fades out at the same rate and ends below zero. Only
// FadeIn gives mode 0 a step; the presets never do.
void tparticle::stepFadeIn(const Frame& frame) {
    const float rate = std::fabs(alpha_i);
    if (frame.now > timer + dur) {
        alpha -= rate;
    } else {
        alpha = std::min(alpha + rate, 1.0f);
    }
}

bool tparticle::offDisplay(const Frame& frame, float scrollX, float scrollY) const {
    const float screenX = x + scrollX;
    const float screenY = y + scrollY;
    const float marginX = static_cast<float>(imgx);
    const float marginY = static_cast<float>(imgy);
    return screenX > frame.width + marginX || screenX < -marginX || screenY < -marginY ||
           screenY > frame.height + marginY;
}
