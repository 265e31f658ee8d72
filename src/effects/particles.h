#pragma once
// The particle system: styles, particles and emitters.

// The twenty preset styles, created with their defaults; configured later by
// setupParticleStyles once the pictures are loaded.
void createParticleStyles();
void setupParticleStyles();

// The particles and emitters of particleList.
class tparticle {
public:
    // Draws and steps every particle and emitter, shifted by the play-field scroll.
    static void Update(float offsetX, float offsetY);
    static void ClearAll();
};

// Live particles and emitters, for the state dump.
int particleCount();
