#pragma once
// Handles shared by the platform services. An empty handle means "failed to
// load": every service accepts it and does nothing with it.
#include <memory>

namespace platform {

struct Image;
struct Font;
struct Sound;
struct Channel;
struct Pixmap;

using ImageHandle = std::shared_ptr<Image>;
using FontHandle = std::shared_ptr<Font>;
using SoundHandle = std::shared_ptr<Sound>;
using ChannelHandle = std::shared_ptr<Channel>;
using PixmapHandle = std::shared_ptr<Pixmap>;

}  // namespace platform
