// The list of every sound the game ships: its kind, its file name and the source it is made from.
// The build and the content check both read it, so the two can never disagree.
#pragma once

#include <string>
#include <vector>

namespace zaudio {

enum class SoundKind { Music, Jingle, Effect };

struct ManifestEntry {
    SoundKind kind = SoundKind::Effect;
    std::string name;    // file name without ".ogg", case-sensitive
    std::string source;  // relative to the manifest's folder
};

// Lines "KIND NAME SOURCE" with KIND one of music, jingle, effect. Throws ParseError.
std::vector<ManifestEntry> readManifest(const std::string& path);

const char* kindName(SoundKind kind);

}  // namespace zaudio
