#pragma once
// The rules of a play frame that run whoever plays: the player's own frame
// and a demonstration's both run them, in this order. (The random item drop,
// which runs between the clamp and the music, is in random_drop.h.)

// Keeps the field's scroll within the map, whatever moved it this frame.
void clampScroll();
// Sounds never loop: the world music starts again whenever it has ended.
void restartWorldMusic();
// A random command joins the queue when the refill interval has passed and
// the queue is shorter than its limit.
void refillCommandQueue();
