#include "effects/particles.h"

ParticleList particleList;

ParticleList::~ParticleList() {
    clear();
    releaseSpare();
}

tparticle* ParticleList::takeBlank() {
    if (!spare_) return new tparticle();
    tparticle* element = spare_;
    spare_ = element->linkNext;
    --spareCount_;
    element->linkNext = nullptr;
    return element;
}

tparticle* ParticleList::makeAtBack() {
    tparticle* element = takeBlank();
    element->linkPrev = tail_;
    if (tail_) {
        tail_->linkNext = element;
    } else {
        head_ = element;
    }
    tail_ = element;
    element->linked = true;
    ++count_;
    return element;
}

tparticle* ParticleList::makeAtFront() {
    tparticle* element = takeBlank();
    element->linkNext = head_;
    if (head_) {
        head_->linkPrev = element;
    } else {
        tail_ = element;
    }
    head_ = element;
    element->linked = true;
    ++count_;
    return element;
}

void ParticleList::recycle(tparticle* element) {
    if (!element || !element->linked) return;
    if (element->linkPrev) {
        element->linkPrev->linkNext = element->linkNext;
    } else {
        head_ = element->linkNext;
    }
    if (element->linkNext) {
        element->linkNext->linkPrev = element->linkPrev;
    } else {
        tail_ = element->linkPrev;
    }
    --count_;
    // A blank record drops the element's hold on its style and picture now.
    *element = tparticle();
    element->linkNext = spare_;
    spare_ = element;
    ++spareCount_;
}

void ParticleList::clear() {
    while (head_) recycle(head_);
}

void ParticleList::releaseSpare() {
    while (spare_) {
        tparticle* following = spare_->linkNext;
        delete spare_;
        spare_ = following;
    }
    spareCount_ = 0;
}

int particleCount() { return particleList.size(); }

void detachParticlesFromStyles() {
    for (tparticle* p = particleList.first(); p; p = ParticleList::next(p)) {
        p->stile.reset();
        p->imagePointer.reset();
        p->emitter_style.reset();
    }
}

// Here, beside the particles, rather than with the styles: a style knows
// nothing of the particles made from it, so the styles' unit includes none
// of the particle engine.
void tPartStyle::ClearAll() {
    detachParticlesFromStyles();
    styleList.clear();
}
