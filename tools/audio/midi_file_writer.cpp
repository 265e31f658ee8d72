/*
 * Unrolls a song's play order into timed MIDI events, then encodes them into a file image held in
 * memory and written in one go. Track 0 carries the title, tempo and metre, and song track t goes
 * to file track t + 1. Events are collected with absolute ticks and need not be in order, because
 * encodeTrack sorts them and converts them to the delta times the format stores. The running
 * sectionStart places each section and finally serves as the common end of all tracks.
 */
#include "midi_file_writer.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>
#include <tuple>

namespace zaudio {
namespace {

// One complete MIDI message without its delta time. The status byte is part of bytes, so events
// can be reordered freely before encoding.
struct TimedEvent {
    long tick = 0;
    int order = 0;  // at equal ticks: controls first, then note-offs before note-ons, so repeated notes retrigger
    std::vector<std::uint8_t> bytes;
};

// Splits the value into 7-bit groups, lowest first, and emits them reversed, with the high bit set
// on all but the last byte. 200 is 1 * 128 + 72 and becomes 0x81 0x48. Five bytes are enough for
// 32 bits.
void appendVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t buffer[5];
    int count = 0;
    buffer[count++] = value & 0x7F;
    while ((value >>= 7) != 0) buffer[count++] = static_cast<std::uint8_t>((value & 0x7F) | 0x80);
    while (count > 0) out.push_back(buffer[--count]);
}

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> encodeTrack(std::vector<TimedEvent> events, long endTick) {
    // The sort must be stable: events with equal tick and order keep their insertion order. A
    // section's program or tempo change at tick 0 therefore follows the song-wide setting and
    // takes effect over it.
    std::stable_sort(events.begin(), events.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return std::tie(a.tick, a.order) < std::tie(b.tick, b.order); });
    std::vector<std::uint8_t> body;
    long now = 0;
    for (const TimedEvent& e : events) {
        appendVariableLength(body, static_cast<std::uint32_t>(e.tick - now));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        now = e.tick;
    }
    // End of track exactly at the end of the last bar, so the rendered file keeps the song's pulse.
    appendVariableLength(body, static_cast<std::uint32_t>(std::max(0L, endTick - now)));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
    // The chunk header states the body length, so the body has to be finished first.
    appendBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

TimedEvent metaText(long tick, std::uint8_t type, const std::string& text) {
    TimedEvent e{tick, 0, {0xFF, type}};
    appendVariableLength(e.bytes, static_cast<std::uint32_t>(text.size()));
    e.bytes.insert(e.bytes.end(), text.begin(), text.end());
    return e;
}

TimedEvent tempoEvent(long tick, double bpm) {
    // 120 bpm gives 500000 microseconds per quarter note; adding 0.5 rounds to nearest.
    const auto microsPerQuarter = static_cast<std::uint32_t>(60000000.0 / bpm + 0.5);
    TimedEvent e{tick, 0, {0xFF, 0x51, 0x03}};
    appendBigEndian(e.bytes, microsPerQuarter, 3);
    return e;
}

// The channel fills the low four bits of the status byte, so it must be 0 to 15: 0x90 on channel 9
// becomes 0x99. Leaving out data2 gives the two-byte form that program changes need.
TimedEvent channelEvent(long tick, int order, std::uint8_t status, int channel, int data1, int data2 = -1) {
    TimedEvent e{tick, order, {static_cast<std::uint8_t>(status | channel), static_cast<std::uint8_t>(data1)}};
    if (data2 >= 0) e.bytes.push_back(static_cast<std::uint8_t>(data2));
    return e;
}

// The time signature stores its beat unit as a power of two, so 4 becomes 2 and 8 becomes 3. Other
// values round up.
int log2Of(int value) {
    int result = 0;
    while ((1 << result) < value) ++result;
    return result;
}

}  // namespace

void writeMidiFile(const std::string& path, const Song& song) {
    // Sized once and never grown, so the conductor reference stays valid throughout.
    std::vector<std::vector<TimedEvent>> tracks(song.tracks.size() + 1);
    std::vector<TimedEvent>& conductor = tracks[0];
    conductor.push_back(metaText(0, 0x03, song.title));
    conductor.push_back(tempoEvent(0, song.tempo));
    conductor.push_back({0, 0, {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(song.beatsPerBar),
                                static_cast<std::uint8_t>(log2Of(song.beatUnit)), 24, 8}});

    for (std::size_t t = 0; t < song.tracks.size(); ++t) {
        const SongTrack& voice = song.tracks[t];
        auto& events = tracks[t + 1];
        events.push_back(metaText(0, 0x03, voice.name));
        events.push_back(channelEvent(0, 0, 0xB0, voice.channel, 7, voice.volume));
        events.push_back(channelEvent(0, 0, 0xB0, voice.channel, 10, voice.pan));
        events.push_back(channelEvent(0, 0, 0xB0, voice.channel, 91, voice.reverb));
        events.push_back(channelEvent(0, 0, 0xB0, voice.channel, 93, voice.chorus));
        events.push_back(channelEvent(0, 0, 0xC0, voice.channel, voice.program));
    }

    std::mt19937 random(12345);  // fixed seed: the same notation always gives the same file
    std::uniform_int_distribution<int> spread(-song.humanize, song.humanize);
    long sectionStart = 0;
    for (const PlayItem& item : song.playOrder) {
        // section.tracks is indexed with the song's track number, so each section needs an entry
        // for every song track.
        const Section& section = song.sections[static_cast<std::size_t>(item.section)];
        for (int repeat = 0; repeat < item.times; ++repeat) {
            // Sent again on every repeat; a section without its own tempo continues at whatever
            // tempo is in force.
            if (section.tempo) conductor.push_back(tempoEvent(sectionStart, *section.tempo));
            for (std::size_t t = 0; t < song.tracks.size(); ++t) {
                const SongTrack& voice = song.tracks[t];
                auto& events = tracks[t + 1];
                const SectionTrack& part = section.tracks[t];
                for (const ProgramEvent& p : part.programChanges)
                    events.push_back(channelEvent(sectionStart + p.tick, 0, 0xC0, voice.channel, p.program));
                for (const NoteEvent& n : part.notes) {
                    // On drum tracks the note number selects the instrument, so transposing would
                    // swap drums instead of shifting pitch.
                    const int note = std::clamp(n.note + (voice.drums ? 0 : item.transpose), 0, 127);
                    // The lower limit is 1 because a note-on with velocity 0 means note-off in
                    // MIDI.
                    const int velocity = std::clamp(n.velocity + (song.humanize > 0 ? spread(random) : 0), 1, 127);
                    events.push_back(channelEvent(sectionStart + n.tick, 2, 0x90, voice.channel, note, velocity));
                    events.push_back(channelEvent(sectionStart + n.tick + n.duration, 1, 0x80, voice.channel, note, 0));
                }
            }
            // Advances on every repeat, so after the loops it holds the song's total length in
            // ticks.
            sectionStart += section.lengthTicks;
        }
    }

    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    appendBigEndian(file, static_cast<std::uint32_t>(tracks.size()), 2);
    appendBigEndian(file, kTicksPerQuarter, 2);
    for (auto& events : tracks) {
        // Notes held past the song's end would stretch the file; end every track together.
        for (TimedEvent& e : events) e.tick = std::min(e.tick, sectionStart);
        const std::vector<std::uint8_t> chunk = encodeTrack(std::move(events), sectionStart);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A failed open also ends up here, since writing to a failed stream leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace zaudio
