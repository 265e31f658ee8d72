/*
 * Parses a sound list, one three-word line per entry in file order, and turns a kind back into the
 * word the list uses for it.
 */
#include "audio_manifest.h"

#include "text_lines.h"

namespace zaudio {

std::vector<ManifestEntry> readManifest(const std::string& path) {
    std::vector<ManifestEntry> entries;
    for (const TextLine& line : readTextLines(path)) {
        // Must come before the indexing below, which reads words[0] to words[2] unchecked.
        if (line.words.size() != 3) failAt(path, line.number, "expected: KIND NAME SOURCE");
        ManifestEntry entry;
        const std::string& kind = line.words[0];
        if (kind == "music") entry.kind = SoundKind::Music;
        else if (kind == "jingle") entry.kind = SoundKind::Jingle;
        else if (kind == "effect") entry.kind = SoundKind::Effect;
        else failAt(path, line.number, "kind must be music, jingle or effect");
        entry.name = line.words[1];
        entry.source = line.words[2];
        // Repeated names are kept, since entries aren't compared with each other.
        entries.push_back(entry);
    }
    return entries;
}

const char* kindName(SoundKind kind) {
    switch (kind) {
        case SoundKind::Music: return "music";
        case SoundKind::Jingle: return "jingle";
        case SoundKind::Effect: return "effect";
    }
    // Reached by a value with no case above, so callers still get printable text.
    return "?";
}

}  // namespace zaudio
