/*
 * Reads a score and expands each track's text into notes timed in beats. ParseNotes is registered
 * to run after a track is read, and Check after the whole score. That order matters: Check
 * measures the length through Seconds, which needs each track's end and a valid instrument.
 */
#include "engine/audio/score.h"

#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace Velkaro::Engine {
namespace {

constexpr float MaxSeconds = 600;
constexpr int MaxRepeats = 1000;
constexpr float ReverbTailSeconds = 0.8f;

/// "C4", "F#3", "Bb5"; "x" is a hit whose pitch does not matter.
int ParsePitch(std::string_view name) {
    if (name == "x")
        return 60;
    // The gaps stand for the black keys, so the position is the semitone within the octave: C is
    // 0, E is 4, F is 5 and B is 11.
    const std::size_t letter = name.empty() ? name.npos : std::string_view("C D EF G A B").find(name[0]);
    const int accidental = name.size() < 2 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // The accidental decides the length expected, so both "C#", which lacks an octave, and "C10"
    // are refused.
    if (letter == name.npos || name.size() != (accidental ? 3u : 2u) || name.back() < '0' || name.back() > '9')
        throw ParseError("\"{}\" is no note", name);
    // C4 gives (4 + 1) * 12 + 0 = 60, and Bb5 gives 72 + 11 - 1 = 82.
    return (name.back() - '0' + 1) * 12 + static_cast<int>(letter) + accidental;
}

/// Cuts "<mark><number>" off the end of a word; 1 when it has none.
float TakeFactor(std::string& word, char mark) {
    const std::size_t at = word.find(mark);
    if (at == word.npos)
        return 1;
    const float factor = ParseFloat(word.substr(at + 1));
    if (factor <= 0)
        throw ParseError("\"{}\" needs a number above 0 after '{}'", word, mark);
    word.resize(at);
    return factor;
}

} // namespace

void Instrument::Describe(Type<Instrument>& type) {
    type.Field<&Instrument::wave>("wave");
    type.Field<&Instrument::partials>("partials");
    type.Field<&Instrument::attack>("attack");
    type.Field<&Instrument::decay>("decay");
    type.Field<&Instrument::sustain>("sustain");
    type.Field<&Instrument::release>("release");
    type.Field<&Instrument::bend>("bend");
    type.Field<&Instrument::bendTime>("bendTime");
    type.Field<&Instrument::vibrato>("vibrato");
    type.Field<&Instrument::lowPass>("lowPass");
    type.Field<&Instrument::highPass>("highPass");
}

void Score::Track::Describe(Type<Track>& type) {
    type.Field<&Track::instrument>("instrument");
    type.Field<&Track::text>("notes");
    type.Field<&Track::step>("step");
    type.Field<&Track::start>("start");
    type.Field<&Track::repeat>("repeat");
    type.Field<&Track::transpose>("transpose");
    type.Field<&Track::volume>("volume");
    type.Field<&Track::pan>("pan");
    type.AfterRead<&Track::ParseNotes>();
}

void Score::Track::ParseNotes() {
    // The comparisons are negated so that NaN fails them as well. Seconds and AddTrack use the
    // instrument without another check.
    if (!instrument || !(instrument->release >= 0))
        throw ParseError("a track needs an instrument, whose release is not negative");
    if (!(step > 0) || !(start >= 0) || repeat < 1 || repeat > MaxRepeats)
        throw ParseError("a track needs a step above 0, a start from 0 and 1 to {} repeats", MaxRepeats);

    const std::string plain = Strings::Replace(Strings::Replace(text, "\n", " "), "|", " ");
    const std::vector<std::string> words = Strings::Split(plain, ' ', Strings::Empties::Drop);
    // Summed in double, so that rounding does not pull a long track out of time.
    double beat = start;
    for (int round = 0; round < repeat; ++round) {
        // A copy, because TakeFactor shortens the word and the next round needs it whole.
        for (std::string word : words) {
            const float level = TakeFactor(word, '@');
            const float length = TakeFactor(word, ':') * step;
            if (word != "-")
                for (const std::string& name : Strings::Split(word, '+'))
                    notes.push_back({static_cast<float>(beat), length, ParsePitch(name) + transpose, level});
            beat += length;
        }
    }
    // A rest at the end counts too, so a loop can close with silence.
    end = static_cast<float>(beat);
}

void Score::Describe(Type<Score>& type) {
    type.Field<&Score::tempo>("tempo");
    type.Field<&Score::volume>("volume");
    type.Field<&Score::reverb>("reverb");
    type.Field<&Score::loop>("loop");
    type.Field<&Score::tracks>("tracks");
    type.AfterRead<&Score::Check>();
}

void Score::Check() {
    // The tempo is tested first, because Seconds divides by it.
    if (!(tempo > 0) || !(Seconds() > 0 && Seconds() <= MaxSeconds))
        throw ParseError("a score needs a tempo above 0, and notes for up to {} seconds", MaxSeconds);
}

float Score::Seconds() const {
    float seconds = 0;
    // At tempo 120 a beat is 0.5 seconds, so a track that ends on beat 8 with a release of 0.08
    // lasts 4.08 seconds. In a loop it lasts exactly 4, to keep the beat across the seam.
    for (const Track& track : tracks)
        seconds = std::max(seconds, track.end * SecondsPerBeat() + (loop ? 0 : track.instrument->release));
    return seconds + (reverb > 0 && !loop ? ReverbTailSeconds : 0);
}

} // namespace Velkaro::Engine
