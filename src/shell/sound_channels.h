#pragma once
// The four channels that particular callers address directly. Apart from the
// other assets so that the world scenery, which the assets use, can play on
// them without including the assets. Defined, and opened, in assets.cpp.
#include "platform/types.h"

extern platform::ChannelHandle musicChannel;
extern platform::ChannelHandle sfxChannel1;
extern platform::ChannelHandle sfxChannel2;
extern platform::ChannelHandle sfxChannel3;
