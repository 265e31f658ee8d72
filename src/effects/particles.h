#pragma once
// The particle engine: particles and emitters live together in particleList,
// and one pass per displayed frame draws every element and advances it by
// one step.
#include "effects/particle_style.h"
#include "effects/particle_styles.h"
#include "platform/types.h"

class ParticleList;

// However many objects of a level throw dust at once, no more particles and
// emitters than this are live: each one is drawn and stepped every frame, and
// a level of thousands of spawners must not make a frame last seconds. The
// game's own effects stay far below it.
constexpr int maxParticles = 20000;

// A particle (tipo 1) or an emitter (tipo 0). Elements belong to
// particleList; a pointer handed out stays valid while the element is in it.
class tparticle {
public:
    int ALPHA_MODE = 0;
    int ROTATION_MODE = 0;
    int RANDOM_DIRECTION = 0;
    int RandomColor = 0;
    int emitter_status = 0;  // 1: a running emitter
    int outscreen = 1;
    int force_direction = 0;  // 1: fdx, fdy become the velocity
    int dead_mode = 0;        // 1 off screen or faded, 2 one-shot animation over
    float rot = 0.0f;
    float alpha = 0.0f;
    int scol[3] = {0, 0, 0};
    int dcol[3] = {0, 0, 0};
    float rot_i = 0.0f, rot_fuz = 0.0f, alpha_i = 0.0f;
    float sx = 1.0f, sy = 1.0f;
    float sx_i = 0.0f, sy_i = 0.0f;
    platform::ImageHandle imagePointer;
    int image = -1;
    int imageStart = 0, ImageEnd = 0;
    int ImageSpeed = 125;
    int imageLooped = 0;
    int imageTimer = 0;
    PartStyleRef stile;      // made from; for an emitter, the style it emits
    int imgx = 0, imgy = 0;  // culling margin: the sprite's width
    float dx = 0.0f, dy = 0.0f;
    float gx = 0.0f, gy = 0.0f;
    float gx_i = 0.0f, gy_i = 0.0f;
    float x = 0.0f, y = 0.0f;
    int timer = 0;  // particle: creation; emitter: last burst
    int del = 125;  // emitter: ms between bursts
    int tipo = 0;
    int number = 15;  // emitter: particles per burst
    int dur = 1000;
    float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
    float fdx = 0.0f, fdy = 0.0f;
    PartStyleRef emitter_style;  // particle: style of its sub-emission
    int emitter_delay = 100;
    int emitter_timer = 0;
    int emitter_duration = 0;  // emitter: 0 one burst, > 0 keeps emitting

    // Removes every particle and emitter.
    static void ClearAll();
    // A ring of one-particle emitters whose particles fly outward.
    static void CircularEmitter(const PartStyleRef& style, float x, float y, float radius,
                                int count, int delayMs);
    void Static(int n);
    // Bursts on the very next pass, then every delayMs while static. Both
    // give nothing (null) while maxParticles elements are live.
    static tparticle* CreateEmitter(const PartStyleRef& style, float x, float y, int number,
                                    int delayMs, float fdx, float fdy);
    static tparticle* CreateParticle(const PartStyleRef& style, float x, float y, float fdx,
                                     float fdy);
    // The per-frame pass; exactly one call per displayed frame.
    static void Update(float scrollX, float scrollY);
    void Stop();
    void Run();
    // This element's share of the pass. May unlink and recycle the element.
    void draw(float scrollX, float scrollY);

private:
    friend class ParticleList;
    struct Frame;  // what the whole pass shares: clock, display, frame step
    static Frame frameNow();

    void drawIn(const Frame& frame, float scrollX, float scrollY);
    void runEmitter(const Frame& frame);
    void subEmit(const Frame& frame);
    void drawSprite(const Frame& frame, float scrollX, float scrollY);
    void step(const Frame& frame);
    void stepFadeIn(const Frame& frame);
    bool offDisplay(const Frame& frame, float scrollX, float scrollY) const;

    // The element's node handle (my_link): removal needs no search.
    tparticle* linkPrev = nullptr;
    tparticle* linkNext = nullptr;
    bool linked = false;
    bool burstYet = false;  // emitter: the first burst does not wait for del
};

// Every live particle and emitter, in drawing order. Removed elements go to a
// free list and are reused, so a steady effect allocates nothing per frame.
class ParticleList {
public:
    ParticleList() = default;
    ParticleList(const ParticleList&) = delete;
    ParticleList& operator=(const ParticleList&) = delete;
    ~ParticleList();

    tparticle* first() const { return head_; }
    tparticle* last() const { return tail_; }
    static tparticle* next(const tparticle* element) { return element->linkNext; }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // A blank element linked at the back or the front.
    tparticle* makeAtBack();
    tparticle* makeAtFront();
    // Unlinks the element and keeps its storage for the next one.
    void recycle(tparticle* element);
    void clear();
    // Gives the spare storage back to the system.
    void releaseSpare();
    int spareCount() const { return spareCount_; }

private:
    tparticle* takeBlank();

    tparticle* head_ = nullptr;
    tparticle* tail_ = nullptr;
    tparticle* spare_ = nullptr;  // chained through linkNext
    int count_ = 0;
    int spareCount_ = 0;
};

extern ParticleList particleList;

// Live particles and emitters, for the state dump.
int particleCount();
// Drops every element's hold on its style, picture and emitter style.
void detachParticlesFromStyles();
