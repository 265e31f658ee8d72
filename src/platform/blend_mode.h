#pragma once
// How a drawing call mixes with what is already on the back buffer. Apart
// from the drawing calls, so that the backends that carry it out need
// nothing of them.

namespace platform {

enum class BlendMode { Mask = 1, Solid = 2, Alpha = 3 };

}  // namespace platform
