// Parses the song notation. Header lines declare tempo, meter and tracks; "section NAME" starts
// a block of indented "track: notes" lines; "play" lists the sections in playing order.
#include "drum_names.h"
#include "note_names.h"
#include "song_model.h"
#include "text_lines.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace zaudio {
namespace {

// Splits brackets and parentheses off the words they are written against, so "[C4" and
// "G4]:h" and "hat)*4" read the same as "[ C4" and "G4 ]:h" and "hat )*4".
std::vector<std::string> splitBrackets(const std::vector<std::string>& words) {
    std::vector<std::string> tokens;
    for (std::string word : words) {
        // Peels off several openers in a row, and stops at one character so that a lone bracket
        // survives as its own token.
        while (word.size() > 1 && (word[0] == '[' || word[0] == '(')) {
            tokens.emplace_back(1, word[0]);
            word.erase(0, 1);
        }
        // The closer keeps its suffix: "G4]:h" becomes "G4" and "]:h", because later steps
        // recognise a closer by its first character and read the duration or repeat count behind
        // it. A word that starts with a closer has nothing to split off.
        const auto close = word.find_first_of("])");
        if (close != std::string::npos && close > 0) {
            tokens.push_back(word.substr(0, close));
            word.erase(0, close);
        }
        tokens.push_back(word);
    }
    return tokens;
}

// Builds one Song in a single pass over the lines. At most one section is open at a time; its
// notes go straight into the song while a cursor per track remembers where reading stopped. The
// state is never reset, so an instance serves one parse.
class SongParser {
public:
    explicit SongParser(std::string path) : path_(std::move(path)) {}

    Song parse() {
        for (const TextLine& line : readTextLines(path_)) {
            line_ = line.number;
            // An indented line counts as notes only while a section is open; otherwise it must be
            // a valid header line.
            if (line.indented && section_ >= 0) parseSectionLine(line.words);
            else parseHeaderLine(line.words);
        }
        // The last section may have no header line after it to close it, so its checks run here.
        finishSection();
        if (song_.playOrder.empty()) fail("no 'play' line: nothing would be heard");
        return song_;
    }

private:
    [[noreturn]] void fail(const std::string& message) const { failAt(path_, line_, message); }

    // Both bounds are inclusive, and a value outside them is an error rather than being clamped.
    int integer(const std::string& word, int low, int high) const {
        int value = 0;
        if (!parseInt(word, value) || value < low || value > high)
            fail("expected a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", got '" + word + "'");
        return value;
    }

    void parseHeaderLine(const std::vector<std::string>& words) {
        // Relies on readTextLines handing over lines with at least one word.
        const std::string& keyword = words[0];
        if (keyword == "title") {
            song_.title.clear();
            for (std::size_t i = 1; i < words.size(); ++i) song_.title += (i > 1 ? " " : "") + words[i];
        } else if (keyword == "tempo") {
            if (words.size() != 2 || !parseDouble(words[1], song_.tempo) || song_.tempo <= 0) fail("tempo needs one positive number");
        } else if (keyword == "meter") {
            const auto slash = words.size() == 2 ? words[1].find('/') : std::string::npos;
            if (slash == std::string::npos) fail("meter is written like 4/4 or 3/4 or 6/8");
            // These two numbers set the bar length through barTicks: 4/4 gives 1920 ticks, while
            // 3/4 and 6/8 both give 1440.
            song_.beatsPerBar = integer(words[1].substr(0, slash), 1, 32);
            song_.beatUnit = integer(words[1].substr(slash + 1), 1, 16);
        } else if (keyword == "humanize") {
            if (words.size() != 2) fail("humanize needs one number");
            song_.humanize = integer(words[1], 0, 40);
        } else if (keyword == "track") {
            parseTrack(words);
        } else if (keyword == "section") {
            if (words.size() != 2) fail("section needs one name");
            finishSection();
            if (findSection(words[1]) >= 0) fail("section '" + words[1] + "' is defined twice");
            Section s;
            s.name = words[1];
            s.sourceLine = line_;
            // One slot per declared track, so a single index serves the song's tracks, the
            // section's tracks and the cursors.
            s.tracks.resize(song_.tracks.size());
            song_.sections.push_back(std::move(s));
            section_ = static_cast<int>(song_.sections.size()) - 1;
            // Position, last duration, velocity and held notes all start afresh, so nothing
            // carries over from the previous section.
            cursors_.assign(song_.tracks.size(), TrackCursor{});
            for (std::size_t t = 0; t < song_.tracks.size(); ++t) cursors_[t].velocity = song_.tracks[t].velocity;
        } else if (keyword == "play") {
            finishSection();
            // Several play lines add up to one order. Names are looked up at once, so a section
            // must be defined above the line that plays it.
            for (std::size_t i = 1; i < words.size(); ++i) song_.playOrder.push_back(parsePlayItem(words[i]));
        } else {
            fail("unknown keyword '" + keyword + "'");
        }
    }

    void parseTrack(const std::vector<std::string>& words) {
        // Existing sections have already sized their track lists; a later track would have no slot
        // in them.
        if (!song_.sections.empty()) fail("declare every track before the first section");
        if (words.size() < 2) fail("track needs a name");
        SongTrack track;
        track.name = words[1];
        std::size_t i = 2;
        // The word is recognised only directly after the name; everything behind it is read as
        // pairs of setting and value.
        if (i < words.size() && words[i] == "drums") { track.drums = true; ++i; }
        for (; i < words.size(); i += 2) {
            if (i + 1 >= words.size()) fail("'" + words[i] + "' needs a value");
            const std::string& key = words[i];
            const int value = integer(words[i + 1], 0, 127);
            if (key == "program") track.program = value;
            else if (key == "volume") track.volume = value;
            else if (key == "pan") track.pan = value;
            else if (key == "reverb") track.reverb = value;
            else if (key == "chorus") track.chorus = value;
            else if (key == "velocity") track.velocity = value;
            else fail("unknown track setting '" + key + "' (program volume pan reverb chorus velocity)");
        }
        for (const SongTrack& other : song_.tracks)
            if (other.name == track.name) fail("track '" + track.name + "' is declared twice");
        if (track.drums) {
            // Channels count from 0 here, so 9 is MIDI channel 10. All drum tracks share it.
            track.channel = 9;
        } else {
            // Melodic tracks take 0 to 8 and then 10 to 15, which makes fifteen; the sixteenth
            // would get 16 and is refused.
            track.channel = nextChannel_++;
            if (nextChannel_ == 9) ++nextChannel_;  // channel 10 belongs to the drums
            if (track.channel > 15) fail("too many melodic tracks (at most 15)");
        }
        song_.tracks.push_back(track);
    }

    PlayItem parsePlayItem(std::string word) {
        PlayItem item;
        // The count must come off before the transposition, or the number after the sign would
        // still contain it. "A-3*2" first gives 2 times and leaves "A-3", then -3 semitones and
        // the name "A". A section whose name contains '*', '+' or '-' therefore cannot be played
        // by that name.
        if (const auto star = word.find('*'); star != std::string::npos) {
            item.times = integer(word.substr(star + 1), 1, 64);
            word.erase(star);
        }
        if (const auto sign = word.find_first_of("+-"); sign != std::string::npos) {
            item.transpose = integer(word.substr(sign), -24, 24);
            word.erase(sign);
        }
        item.section = findSection(word);
        if (item.section < 0) fail("play names an unknown section '" + word + "'");
        return item;
    }

    int findSection(const std::string& name) const {
        for (std::size_t i = 0; i < song_.sections.size(); ++i)
            if (song_.sections[i].name == name) return static_cast<int>(i);
        return -1;
    }

    int findTrack(const std::string& name) const {
        for (std::size_t i = 0; i < song_.tracks.size(); ++i)
            if (song_.tracks[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // Per-track reading state while a section is parsed.
    struct TrackCursor {
        int tick = 0;
        // Used by a note written without a duration, so the first one in a section lasts a
        // quarter.
        int lastDuration = kTicksPerQuarter;
        int velocity = 90;
        // Indices into the section track's notes rather than pointers, which would dangle when the
        // vector grows.
        std::vector<std::size_t> lastSounding;  // notes a "-" hold extends
    };

    // A track may appear on several lines of a section; each one continues where the last stopped,
    // because the cursor outlives the line.
    void parseSectionLine(const std::vector<std::string>& words) {
        Section& section = song_.sections[static_cast<std::size_t>(section_)];
        if (words[0] == "tempo") {
            double tempo = 0;
            if (words.size() != 2 || !parseDouble(words[1], tempo) || tempo <= 0) fail("tempo needs one positive number");
            section.tempo = tempo;
            return;
        }
        std::string name = words[0];
        std::vector<std::string> rest(words.begin() + 1, words.end());
        // Accepts "piano: C4" as well as "piano:C4:q". The second form is split at its first
        // colon, and the colon stays on the name so that the same pop_back serves both.
        if (name.back() != ':') {
            const auto colon = name.find(':');
            if (colon == std::string::npos) fail("a section line starts with 'track:' (or 'tempo N')");
            rest.insert(rest.begin(), name.substr(colon + 1));
            name.erase(colon + 1);
        }
        name.pop_back();
        const int track = findTrack(name);
        if (track < 0) fail("unknown track '" + name + "'");
        std::vector<std::string> tokens = splitBrackets(rest);
        std::size_t pos = 0;
        // Groups are unrolled as text before any note is read, so repeats inherit running state.
        // After a quarter note, "(C4 E4:h)*2" plays C4 as a quarter the first time but as a half
        // the second, since E4 has changed the last duration.
        tokens = expandGroups(tokens, pos, false);
        readNotes(tokens, static_cast<std::size_t>(track));
    }

    // Replaces every "( ... )*N" by N copies of its contents, nesting allowed.
    std::vector<std::string> expandGroups(const std::vector<std::string>& tokens, std::size_t& pos, bool inGroup) {
        std::vector<std::string> flat;
        while (pos < tokens.size()) {
            // The position is shared with the recursive calls, so each level resumes where the
            // inner one stopped.
            const std::string& token = tokens[pos++];
            if (token == "(") {
                const std::vector<std::string> inner = expandGroups(tokens, pos, true);
                // The inner call returns only after consuming its closer, so the token just before
                // pos is that closer with any "*N" attached.
                const std::string& closing = tokens[pos - 1];
                int times = 1;
                if (closing.size() > 2 && closing[1] == '*') times = integer(closing.substr(2), 1, 256);
                else if (closing != ")") fail("write a repeated group as ( ... )*N");
                for (int t = 0; t < times; ++t) flat.insert(flat.end(), inner.begin(), inner.end());
            } else if (token[0] == ')') {
                if (!inGroup) fail("')' without '('");
                return flat;
            } else {
                flat.push_back(token);
            }
        }
        if (inGroup) fail("'(' is never closed");
        return flat;
    }

    // Durations: w h q e s t (whole .. 32nd), '.' dotted, '3' triplet; or a number of quarter beats.
    int duration(const std::string& text) const {
        static const std::map<char, int> kLetters = {
            {'w', kTicksPerQuarter * 4}, {'h', kTicksPerQuarter * 2}, {'q', kTicksPerQuarter},
            {'e', kTicksPerQuarter / 2}, {'s', kTicksPerQuarter / 4}, {'t', kTicksPerQuarter / 8}};
        if (text.empty()) fail("missing duration after ':'");
        if (auto found = kLetters.find(text[0]); found != kLetters.end()) {
            // Modifiers apply from left to right to the running value: "q." is 480 + 240 = 720
            // ticks and "e3" is 240 * 2 / 3 = 160.
            int ticks = found->second;
            for (std::size_t i = 1; i < text.size(); ++i) {
                if (text[i] == '.') ticks += ticks / 2;
                else if (text[i] == '3') ticks = ticks * 2 / 3;
                else fail("bad duration '" + text + "'");
            }
            return ticks;
        }
        double beats = 0;
        if (!parseDouble(text, beats) || beats <= 0) fail("bad duration '" + text + "'");
        // Adding a half rounds to the nearest tick; "1.5" gives 720.
        return static_cast<int>(beats * kTicksPerQuarter + 0.5);
    }

    // Turns ticks into quarter beats for error messages: 720 reads "1.5".
    static std::string beats(int ticks) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(ticks) / kTicksPerQuarter);
        return text;
    }

    int pitch(const std::string& word, const SongTrack& track) const {
        // Drum names win on a drum track, but note names are accepted there as a fallback.
        if (track.drums) {
            if (auto drum = parseDrumName(word)) return *drum;
        }
        if (auto note = parseNoteName(word)) return *note;
        fail("'" + word + "' is not a " + std::string(track.drums ? "drum name or " : "") + "note name");
    }

    void readNotes(const std::vector<std::string>& tokens, std::size_t trackIndex) {
        const SongTrack& track = song_.tracks[trackIndex];
        SectionTrack& out = song_.sections[static_cast<std::size_t>(section_)].tracks[trackIndex];
        TrackCursor& cursor = cursors_[trackIndex];
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            std::string token = tokens[i];
            if (token == "|") {
                // Checks only that the position is a multiple of the bar length; it adds no event.
                // In 4/4, a bar line at tick 1440 fails as 3 beats into a bar.
                if (cursor.tick % song_.barTicks() != 0)
                    fail("bar line " + beats(cursor.tick % song_.barTicks()) + " beats into a bar in track '" + track.name +
                         "': a bar is too short or too long");
                continue;
            }
            // Requiring a digit leaves other words that begin with 'v' to be read as pitches.
            if (token[0] == 'v' && token.size() > 1 && std::isdigit(static_cast<unsigned char>(token[1]))) {
                cursor.velocity = integer(token.substr(1), 1, 127);
                continue;
            }
            if (token[0] == '@') {
                // Takes no time: the change lands on the tick where the next note will start.
                out.programChanges.push_back({cursor.tick, integer(token.substr(1), 0, 127)});
                continue;
            }
            std::vector<int> pitches;
            bool hold = false, rest = false;
            if (token == "[") {
                // Words inside the brackets are passed whole to pitch, so a duration belongs after
                // the closing bracket and applies to the entire chord.
                for (++i; i < tokens.size() && tokens[i][0] != ']'; ++i) pitches.push_back(pitch(tokens[i], track));
                if (i == tokens.size()) fail("'[' chord is never closed with ']'");
                token = tokens[i].substr(1);
                if (pitches.empty()) fail("empty chord");
            } else {
                const auto colon = token.find(':');
                const std::string head = token.substr(0, colon);
                // What remains is empty or starts with ':', the same shape a chord leaves behind,
                // so one duration step serves both.
                token = colon == std::string::npos ? "" : token.substr(colon);
                if (head == "r") rest = true;
                else if (head == "-") hold = true;
                else pitches.push_back(pitch(head, track));
            }
            if (!token.empty()) {
                if (token[0] != ':') fail("expected ':duration' after a note, chord, rest or hold");
                // The value sticks: in "C4:e D4 E4" all three notes last 240 ticks. Rests and
                // holds change it as well.
                cursor.lastDuration = duration(token.substr(1));
            }
            const int length = cursor.lastDuration;
            if (hold) {
                if (cursor.lastSounding.empty()) fail("'-' holds nothing: no note sounds before it");
                // Lengthens the existing notes instead of adding new ones: "C4:q -:h" is one note
                // of 480 + 960 = 1440 ticks. Holds can be chained, and they can cross a bar line
                // because '|' leaves the list alone.
                for (std::size_t n : cursor.lastSounding) out.notes[n].duration += length;
            } else if (rest) {
                // Forgetting the notes makes a hold after a rest an error instead of stretching a
                // note across the silence.
                cursor.lastSounding.clear();
            } else {
                cursor.lastSounding.clear();
                for (int p : pitches) {
                    // The index is taken before the push, so it is the one the new note receives.
                    cursor.lastSounding.push_back(out.notes.size());
                    out.notes.push_back({cursor.tick, length, p, cursor.velocity});
                }
            }
            // Advances once per chord, so its notes share a start tick.
            cursor.tick += length;
        }
        // Overwritten after each line of the track, leaving the total once the section ends.
        out.lengthTicks = cursor.tick;
    }

    // Every track that plays in a section must fill it exactly; silent tracks may stay empty.
    void finishSection() {
        // Does nothing when no section is open, so header lines and the end of the file can call
        // it freely.
        if (section_ < 0) return;
        Section& section = song_.sections[static_cast<std::size_t>(section_)];
        // The longest track sets the section's length, against which the others are then measured.
        for (const SectionTrack& t : section.tracks) section.lengthTicks = std::max(section.lengthTicks, t.lengthTicks);
        line_ = section.sourceLine;
        if (section.lengthTicks == 0) fail("section '" + section.name + "' has no notes");
        if (section.lengthTicks % song_.barTicks() != 0) fail("section '" + section.name + "' does not end on a bar line");
        for (std::size_t t = 0; t < section.tracks.size(); ++t) {
            const int length = section.tracks[t].lengthTicks;
            // Zero marks a track that does not play here. A track that plays has to write out its
            // rests up to the end.
            if (length != 0 && length != section.lengthTicks)
                fail("in section '" + section.name + "', track '" + song_.tracks[t].name + "' lasts " +
                     beats(length) + " beats but the section lasts " + beats(section.lengthTicks));
        }
        // Marks the section closed, so indented lines are no longer read as notes until another
        // section starts.
        section_ = -1;
    }

    std::string path_;
    int line_ = 0;
    Song song_;
    // Index of the open section in song_.sections, or -1 when none is open.
    int section_ = -1;
    int nextChannel_ = 0;
    // Indexed like song_.tracks and valid for the open section only.
    std::vector<TrackCursor> cursors_;
};

}  // namespace

Song parseSongFile(const std::string& path) { return SongParser(path).parse(); }

double songDurationSeconds(const Song& song) {
    double seconds = 0.0;
    double tempo = song.tempo;
    for (const PlayItem& item : song.playOrder) {
        const Section& section = song.sections[static_cast<std::size_t>(item.section)];
        // A tempo stays in force for later sections that set none, so the play order affects the
        // result. At 120, a section of 1920 ticks played twice lasts 2 * 4 * 60 / 120 = 4 seconds.
        if (section.tempo) tempo = *section.tempo;
        seconds += item.times * (static_cast<double>(section.lengthTicks) / kTicksPerQuarter) * 60.0 / tempo;
    }
    return seconds;
}

}  // namespace zaudio
