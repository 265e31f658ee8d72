// Turns a parsed recipe into samples. Deterministic: the same recipe and seed give the same sound.
#pragma once

#include "audio_buffer.h"
#include "sfx_recipe.h"

namespace zaudio {

// Renders the raw mix (before loudness normalisation).
AudioBuffer renderRecipe(const SoundRecipe& recipe);

}  // namespace zaudio
