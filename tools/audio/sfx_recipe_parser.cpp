// Parses effect recipes. One keyword per line; a line "layer" opens a new layer and the
// indented lines after it describe that layer.
#include "note_names.h"
#include "sfx_recipe.h"
#include "text_lines.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zaudio {

// Finds the segment around the given time and interpolates within it. Points must be sorted by
// time, which the parser enforces.
double Envelope::valueAt(double time) const {
    if (points.empty()) return 0.0;
    if (time <= points.front().time) return points.front().value;
    if (time >= points.back().time) return points.back().value;
    // The two checks above guarantee a point on either side. Where two points share a time, the
    // later one becomes prev, so the envelope jumps: with 1@0 1@1 0@1 0@2, the value at time 1 is
    // 0.
    auto next = std::upper_bound(points.begin(), points.end(), time,
                                 [](double t, const Breakpoint& p) { return t < p.time; });
    auto prev = next - 1;
    const double span = next->time - prev->time;
    const double x = span > 0.0 ? (time - prev->time) / span : 1.0;
    // Halfway from 200 to 800 this gives 400, where the linear form gives 500. A ratio needs
    // positive ends, so segments touching zero or below fall back to linear.
    if (exponential && prev->value > 0.0 && next->value > 0.0)
        return prev->value * std::pow(next->value / prev->value, x);
    return prev->value + (next->value - prev->value) * x;
}

namespace {

// Holds the state of parsing one file. parse stores the current line in line_ and args_ before it
// calls a keyword method, and the helpers read from there instead of taking the line as a
// parameter.
class RecipeParser {
public:
    explicit RecipeParser(std::string path) : path_(std::move(path)) {}

    SoundRecipe parse() {
        for (const TextLine& line : readTextLines(path_)) {
            line_ = line.number;
            // Relies on readTextLines returning only lines with at least one word.
            const std::string& keyword = line.words[0];
            args_.assign(line.words.begin() + 1, line.words.end());
            if (keyword == "layer") {
                recipe_.layers.emplace_back();
                // Adding a layer may move the vector's storage, so the pointer is fetched again
                // right after each growth.
                layer_ = &recipe_.layers.back();
                layer_->sourceLine = line_;
                // Defaults make a bare "layer" line a complete sound: a 440 Hz tone that peaks
                // after 5 ms and is gone at 0.2 s. A pitch or amp line replaces them whole.
                layer_->pitchHz = constant(440.0, true);
                layer_->amplitude.points = {{0.0, 0.0}, {0.005, 1.0}, {0.2, 0.0}};
            } else if (layer_ != nullptr && line.indented) {
                parseLayerKeyword(keyword);
            } else {
                // Unindented lines land here even after a layer, so global settings may stand
                // anywhere in the file. Indented lines before the first layer are read as global
                // too.
                parseGlobalKeyword(keyword);
            }
        }
        if (recipe_.layers.empty()) fail("a recipe needs at least one layer");
        return recipe_;
    }

private:
    // Being noreturn lets helpers such as valueOrPitch end in a failure without returning a value.
    [[noreturn]] void fail(const std::string& message) const { failAt(path_, line_, message); }

    // Both limits are inclusive; equal limits demand an exact count and shorten the message.
    void expectArgs(std::size_t low, std::size_t high) const {
        if (args_.size() < low || args_.size() > high)
            fail("wrong number of values (expected " + std::to_string(low) +
                 (high != low ? " to " + std::to_string(high) : "") + ")");
    }

    double number(std::size_t index) const {
        double value = 0.0;
        // A missing word and an unreadable one give the same error, so an index past the end is
        // allowed.
        if (index >= args_.size() || !parseDouble(args_[index], value)) fail("expected a number");
        return value;
    }

    // A pitch may be written in Hz ("440") or as a note name ("A4").
    double valueOrPitch(const std::string& word, bool allowNoteNames) const {
        // Numbers are tried first, so "440" is taken as it stands; "A4" fails that test, parses as
        // note 69 and also yields 440.
        double value = 0.0;
        if (parseDouble(word, value)) return value;
        if (allowNoteNames) {
            if (auto note = parseNoteName(word)) return midiNoteToHz(*note);
        }
        fail("cannot read '" + word + "' as a " + std::string(allowNoteNames ? "frequency or note name" : "number"));
    }

    // A single point is enough, because valueAt holds it before and after its time.
    static Envelope constant(double value, bool exponential) {
        Envelope e;
        e.points = {{0.0, value}};
        e.exponential = exponential;
        return e;
    }

    // Words "value@time" (or a single plain value) from args_[first] up to a "key=value" word.
    Envelope envelope(std::size_t first, bool exponential, bool allowNoteNames) const {
        Envelope e;
        e.exponential = exponential;
        for (std::size_t i = first; i < args_.size() && args_[i].find('=') == std::string::npos; ++i) {
            const std::string& word = args_[i];
            const auto at = word.find('@');
            Breakpoint p;
            p.value = valueOrPitch(word.substr(0, at), allowNoteNames);
            if (at != std::string::npos) {
                if (!parseDouble(word.substr(at + 1), p.time)) fail("bad time in '" + word + "'");
            } else if (!e.points.empty()) {
                fail("'" + word + "' needs a time: write value@seconds");
            }
            // Equal times are allowed and make a sudden jump; going backwards would break the
            // binary search in valueAt.
            if (!e.points.empty() && p.time < e.points.back().time) fail("breakpoint times must not go backwards");
            e.points.push_back(p);
        }
        if (e.points.empty()) fail("expected at least one value");
        return e;
    }

    // Optional trailing "key=value" words, e.g. "q=4".
    double option(const std::string& key, double fallback) const {
        for (const std::string& word : args_) {
            // Searching backwards from position 0 can match only at the start of the word, which
            // makes this a prefix test. The first matching word wins.
            if (word.rfind(key + "=", 0) == 0) {
                double value = 0.0;
                if (!parseDouble(word.substr(key.size() + 1), value)) fail("bad value in '" + word + "'");
                return value;
            }
        }
        return fallback;
    }

    // Settings for the whole recipe. A keyword given twice simply overwrites the earlier value.
    void parseGlobalKeyword(const std::string& keyword) {
        if (keyword == "title") {
            recipe_.title.clear();
            // The line was already split into words, so the title is joined again with single
            // spaces.
            for (const auto& w : args_) recipe_.title += (recipe_.title.empty() ? "" : " ") + w;
        } else if (keyword == "length") {
            expectArgs(1, 1);
            recipe_.lengthSeconds = number(0);
        } else if (keyword == "channels") {
            expectArgs(1, 1);
            recipe_.channels = static_cast<int>(number(0));
            if (recipe_.channels != 1 && recipe_.channels != 2) fail("channels must be 1 or 2");
        } else if (keyword == "loudness") {
            expectArgs(1, 1);
            recipe_.loudnessDb = number(0);
        } else if (keyword == "seed") {
            expectArgs(1, 1);
            recipe_.seed = static_cast<unsigned>(number(0));
        } else if (keyword == "echo") {
            expectArgs(3, 3);
            recipe_.echoSeconds = number(0);
            recipe_.echoFeedback = number(1);
            recipe_.echoMix = number(2);
            // Every echo is the previous one times this factor, so at 1 or more the tail would
            // never die away.
            if (recipe_.echoFeedback >= 1.0) fail("echo feedback must stay below 1");
        } else {
            // Once a layer is open, a forgotten indent is a likely cause, so the message hints at
            // it.
            fail("unknown keyword '" + keyword + "'" + (layer_ ? " (layer lines must be indented)" : ""));
        }
    }

    // Needs an open layer, which parse checks before calling. Pitch and cutoff envelopes are
    // exponential and accept note names, while amplitude and fm index are linear and take plain
    // numbers.
    void parseLayerKeyword(const std::string& keyword) {
        LayerRecipe& l = *layer_;
        if (keyword == "wave") {
            expectArgs(1, 1);
            static const std::map<std::string, Waveform> kWaves = {
                {"sine", Waveform::Sine}, {"triangle", Waveform::Triangle}, {"square", Waveform::Square},
                {"saw", Waveform::Saw}, {"noise", Waveform::Noise}};
            auto found = kWaves.find(args_[0]);
            if (found == kWaves.end()) fail("unknown wave '" + args_[0] + "' (sine triangle square saw noise)");
            l.waveform = found->second;
        } else if (keyword == "start") {
            expectArgs(1, 1);
            l.startSeconds = number(0);
        } else if (keyword == "gain") {
            expectArgs(1, 1);
            l.gainDb = number(0);
        } else if (keyword == "pan") {
            expectArgs(1, 1);
            l.pan = std::clamp(number(0), -1.0, 1.0);
        } else if (keyword == "pitch") {
            l.pitchHz = envelope(0, true, true);
        } else if (keyword == "amp") {
            l.amplitude = envelope(0, false, false);
        } else if (keyword == "lowpass" || keyword == "highpass" || keyword == "bandpass") {
            FilterRecipe f;
            f.kind = keyword == "lowpass" ? FilterKind::LowPass : keyword == "highpass" ? FilterKind::HighPass : FilterKind::BandPass;
            f.cutoffHz = envelope(0, true, true);
            f.resonanceQ = option("q", f.kind == FilterKind::BandPass ? 2.0 : 0.707);
            // Filters add up in the order written, unlike the other layer keywords, where a later
            // line replaces the earlier one.
            l.filters.push_back(f);
        } else if (keyword == "fm") {
            if (args_.size() < 2) fail("fm needs a ratio and an index (or index envelope)");
            l.fmRatio = number(0);
            l.fmIndex = envelope(1, false, false);
        } else if (keyword == "vibrato") {
            expectArgs(2, 2);
            l.vibratoHz = number(0);
            l.vibratoSemitones = number(1);
        } else if (keyword == "tremolo") {
            expectArgs(2, 2);
            l.tremoloHz = number(0);
            l.tremoloDepth = std::clamp(number(1), 0.0, 1.0);
        } else if (keyword == "drive") {
            expectArgs(1, 1);
            l.drive = number(0);
        } else if (keyword == "arp") {
            if (args_.size() < 2) fail("arp needs a step in seconds and at least one semitone offset");
            l.arpeggioStepSeconds = number(0);
            // "arp 0.05 0 4 7" stores a 0.05 s step and the offsets 0, 4 and 7. Clearing first
            // keeps a second arp line from extending the first.
            l.arpeggioSemitones.clear();
            for (std::size_t i = 1; i < args_.size(); ++i) l.arpeggioSemitones.push_back(number(i));
        } else if (keyword == "repeat") {
            expectArgs(2, 3);
            l.repeatCount = static_cast<int>(number(0));
            l.repeatSpacingSeconds = number(1);
            // Without a third value the copies keep full level, as a factor of 1 changes nothing.
            l.repeatGainFactor = args_.size() > 2 ? number(2) : 1.0;
            if (l.repeatCount < 1) fail("repeat count must be at least 1");
        } else if (keyword == "scatter") {
            expectArgs(2, 3);
            l.scatterCount = static_cast<int>(number(0));
            l.scatterSpanSeconds = number(1);
            // The detune range is optional too; left out, it is 0 semitones.
            l.scatterSemitones = args_.size() > 2 ? number(2) : 0.0;
        } else {
            fail("unknown layer keyword '" + keyword + "'");
        }
    }

    std::string path_;
    int line_ = 0;
    std::vector<std::string> args_;
    SoundRecipe recipe_;
    // Points into recipe_.layers and stays null until the first "layer" line.
    LayerRecipe* layer_ = nullptr;
};

}  // namespace

// The parser lives only for this call; the recipe is returned by value and keeps no link to it.
SoundRecipe parseRecipeFile(const std::string& path) { return RecipeParser(path).parse(); }

}  // namespace zaudio
