/*
 * Renders a score into 16-bit stereo samples on a worker thread. RenderNote makes a note from
 * partials or noise, then filters it and shapes its envelope; AddTrack places the notes in a left
 * and a right buffer. Synthesize adds the reverb, folds or fades the end, and scales both channels
 * by their common peak last of all. A stop request is looked for between notes and between
 * channels, and then leaves the clip without samples.
 */
#include "engine/audio/synthesizer.h"

#include "engine/core/random.h"

#include <array>
#include <map>
#include <numbers>

namespace Velkaro::Engine {
namespace {

using Waveform = std::vector<float>;
using Wave = Instrument::Wave;

constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float HighestFrequency = 16000;
constexpr float VibratoHertz = 5.2f;
/// How long a looping score is left to ring before that is folded back to its start.
constexpr float LoopTailSeconds = 4;

std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(std::max(RoundToInt(double(seconds) * SampleRate), 0));
}

/// What to multiply by at each sample to fall to a hundredth in that time.
float FadeFactor(float seconds) {
    // A time of 0 gives 0, which ends a fade after one sample. For a partial 0 means that it
    // stays, so AddPartials handles that case itself.
    return seconds > 0 ? std::pow(0.01f, 1 / (seconds * SampleRate)) : 0;
}

/// One cycle of a wave, summed from only the harmonics that can be heard, so that high notes do not alias.
class Cycle {
public:
    Cycle(Wave wave, float frequency) {
        // 1000 Hz leaves room for 16 harmonics, while a low note stops at 24 to bound the work.
        const int harmonics = wave == Wave::Sine ? 1 : Clamp(ToInt(HighestFrequency / frequency), 1, 24);
        // Only the saw has even harmonics. The triangle's go 1, -1/9, 1/25, with alternating
        // signs.
        for (int n = 1; n <= harmonics; n += wave == Wave::Saw ? 1 : 2) {
            const float level = wave == Wave::Triangle ? (n % 4 == 1 ? 1.0f : -1.0f) / float(n * n) : 1 / float(n);
            for (int i = 0; i <= Size; ++i)
                _values[i] += level * std::sin(Tau * float(n * i) / Size);
        }
    }

    /// A whole cycle is 2^32.
    float At(std::uint32_t phase) const {
        // The top 10 bits choose one of 1024 steps, and the lower 22 blend it with the next: half
        // a cycle, 2^31, lands on step 512.
        const float* value = _values.data() + (phase >> FractionBits);
        return value[0] + (value[1] - value[0]) * float(phase & (FractionRange - 1)) / FractionRange;
    }

private:
    static constexpr int FractionBits = 22;
    static constexpr int FractionRange = 1 << FractionBits;
    static constexpr int Size = 1 << (32 - FractionBits);

    // The extra value closes the cycle, so At can read the one after the last step without
    // wrapping.
    std::array<float, Size + 1> _values{};
};

/// The factor on the note's frequency at each sample.
Waveform PitchCurve(const Instrument& instrument, std::size_t count) {
    Waveform curve(count, 1.0f);
    if (instrument.bend == 0 && instrument.vibrato == 0)
        return curve;
    const float glide = FadeFactor(instrument.bendTime);
    float bend = instrument.bend;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = float(i) / SampleRate;
        // A player starts a note straight, and lets the vibrato grow.
        const float vibrato = instrument.vibrato * std::min(time * 3, 1.0f) * std::sin(Tau * VibratoHertz * time);
        // Twelve semitones double the frequency, so a bend of 12 starts an octave above the note
        // and -12 an octave below.
        curve[i] = std::exp2((bend + vibrato) / 12);
        bend = std::abs(bend) > 1e-5f ? bend * glide : 0;
    }
    return curve;
}

void AddPartials(Waveform& note, const Instrument& instrument, float fundamental) {
    const Waveform pitch = PitchCurve(instrument, note.size());
    for (const Vec3& partial : instrument.partials) {
        const float frequency = fundamental * partial.x;
        if (!(frequency > 0 && frequency <= HighestFrequency))
            continue;
        const Cycle cycle(instrument.wave, frequency);
        const float fade = partial.z > 0 ? FadeFactor(partial.z) : 1;
        float level = partial.y;
        std::uint32_t phase = 0;
        // Ends early once the partial has faded too far to be heard.
        for (std::size_t i = 0; i < note.size() && level > 1e-4f; ++i, level *= fade) {
            note[i] += cycle.At(phase) * level;
            // The phase wraps by itself, as 2^32 is one whole cycle. A bend can push the frequency
            // past what the sample rate can carry, so a step is held to half a cycle.
            phase += static_cast<std::uint32_t>(std::min(0.5f, frequency * pitch[i] / SampleRate) * 0x1p32f);
        }
    }
}

enum class Pass { Low, High };

void Filter(Waveform& signal, Pass pass, float hertz) {
    if (!(hertz > 0))
        return;
    const float pull = 1 - std::exp(-Tau * hertz / SampleRate);
    // Each pass closes part of the gap to the signal at every sample; the second makes the slope
    // steeper. The high pass keeps what the low pass would take away.
    for (int pole = 0; pole < 2; ++pole) {
        float low = 0;
        for (float& sample : signal) {
            low += (sample - low) * pull;
            sample = pass == Pass::Low ? low : sample - low;
        }
    }
}

void ApplyEnvelope(Waveform& note, const Instrument& instrument, std::size_t held) {
    // Even the hardest attack takes a millisecond, or it would click.
    const float attack = float(Samples(std::max(instrument.attack, 0.001f)));
    const float decay = FadeFactor(instrument.decay);
    float fading = 1;
    for (std::size_t i = 0; i < note.size(); ++i) {
        if (float(i) > attack)
            fading = fading > 1e-5f ? fading * decay : 0;
        // Falls from 1 towards 0 over the release, and is squared below: halfway through, 0.5
        // leaves a quarter of the level. Without a release every sample is held, so nothing is
        // divided by 0.
        const float left = i < held ? 1 : float(note.size() - i) / float(note.size() - held);
        // The decay settles on the sustain level: with a sustain of 0.4 and half of the fade left,
        // the body is 0.7.
        const float body = instrument.sustain + (1 - instrument.sustain) * fading;
        note[i] *= std::min(float(i) / attack, 1.0f) * body * left * left;
    }
}

Waveform RenderNote(const Instrument& instrument, int pitch, std::size_t held) {
    Waveform note(held + Samples(instrument.release));
    if (instrument.wave == Wave::Noise) {
        // For noise the pitch is only the seed, and partials, bend and vibrato play no part.
        RandomSource random(pitch);
        for (float& sample : note)
            sample = random.Range(-1.0f, 1.0f);
    } else {
        // Pitch 69 is 440 Hz, which puts middle C, 60, at about 261.6 Hz.
        AddPartials(note, instrument, 440 * std::exp2(float(pitch - 69) / 12));
    }
    Filter(note, Pass::Low, instrument.lowPass);
    Filter(note, Pass::High, instrument.highPass);
    // Comes last, so that whatever the filters leave ringing is still faded out by the end of the
    // note.
    ApplyEnvelope(note, instrument, held);
    return note;
}

void AddTrack(Waveform& left, Waveform& right, const Score::Track& track, float secondsPerBeat,
              const std::stop_token& stop) {
    // Pan -1 is angle 0, all left; 0 is 45 degrees, about 0.71 on each side; 1 is 90 degrees, all
    // right. The squares add up to 1, so the power stays the same across the range.
    const float angle = (Clamp(track.pan, -1.0f, 1.0f) + 1) * Tau / 8;
    // Music repeats itself: each pitch and length is rendered once.
    std::map<std::pair<int, std::size_t>, Waveform> rendered;
    for (const Score::Note& note : track.notes) {
        if (stop.stop_requested())
            return;
        const std::size_t held = Samples(note.length * secondsPerBeat);
        Waveform& sound = rendered[{note.pitch, held}];
        if (sound.empty())
            sound = RenderNote(*track.instrument, note.pitch, held);

        const std::size_t start = Samples(note.start * secondsPerBeat);
        // The levels are applied here and not in RenderNote, so one rendering serves loud and soft
        // notes alike.
        const float toLeft = track.volume * note.level * std::cos(angle);
        const float toRight = track.volume * note.level * std::sin(angle);
        // Whatever rings past the end of the buffer is cut off.
        for (std::size_t i = 0; i < sound.size() && start + i < left.size(); ++i) {
            left[start + i] += sound[i] * toLeft;
            right[start + i] += sound[i] * toRight;
        }
    }
}

/// A small hall: damped echoes side by side, then smeared. `spread` makes one ear's differ from the other's.
void AddReverb(Waveform& signal, float amount, std::size_t spread) {
    // Keeps a dying echo out of the denormal range, where arithmetic is very slow.
    constexpr float floor = 1e-12f;
    Waveform wet(signal.size());
    // Each line feeds its output back at 0.82, so the echoes die away, and the damping takes more
    // treble from each round. The delays differ to keep the echoes from falling together.
    for (const std::size_t delay : {1123, 1277, 1361, 1493, 1571, 1699}) {
        Waveform line(delay + spread);
        float damped = 0;
        for (std::size_t i = 0, at = 0; i < signal.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at];
            damped += (line[at] - damped) * 0.55f;
            line[at] = signal[i] + damped * 0.82f + floor;
        }
    }
    // All-pass stages, one after the other: they multiply the echoes without favouring any
    // frequency.
    for (const std::size_t delay : {557, 347, 223}) {
        Waveform line(delay + spread);
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float delayed = line[at];
            line[at] = wet[i] + delayed * 0.5f;
            wet[i] = delayed - line[at] * 0.5f;
        }
    }
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] += wet[i] * amount * 0.2f;
}

void FoldTail(Waveform& signal, std::size_t count) {
    // Sample count + 5 is added to sample 5. The modulo lets a tail longer than the loop go round
    // several times.
    for (std::size_t i = count; i < signal.size(); ++i)
        signal[i % count] += signal[i];
    signal.resize(count);
}

void FadeOut(Waveform& signal, float seconds) {
    const std::size_t count = std::min(Samples(seconds), signal.size());
    // Runs backwards from the last sample, which becomes exactly 0.
    for (std::size_t i = 0; i < count; ++i)
        signal[signal.size() - 1 - i] *= float(i) / float(count);
}

} // namespace

std::vector<StereoSample> Synthesize(const Score& score, const std::stop_token& stop) {
    // At least one sample, because Prepare takes an empty result for a cancelled one.
    const std::size_t count = std::max<std::size_t>(Samples(score.Seconds()), 1);
    Waveform left(count + (score.loop ? Samples(LoopTailSeconds) : 0));
    Waveform right(left.size());
    for (const Score::Track& track : score.tracks)
        AddTrack(left, right, track, score.SecondsPerBeat(), stop);

    // Starts above 0, so that a silent score does not divide by 0. Sharing one peak between the
    // channels preserves the panning.
    float peak = 1e-6f;
    for (Waveform* channel : {&left, &right}) {
        if (stop.stop_requested())
            return {};
        // The reverb goes before the fold, so that its echoes too carry over into the start of a
        // loop.
        if (score.reverb > 0)
            AddReverb(*channel, score.reverb, channel == &left ? 0 : 29);
        if (score.loop)
            FoldTail(*channel, count);
        else
            FadeOut(*channel, score.reverb > 0 ? 0.3f : 0.003f);
        for (const float sample : *channel)
            peak = std::max(peak, std::abs(sample));
    }

    const float scale = Clamp01(score.volume) * INT16_MAX / peak;
    std::vector<StereoSample> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = {static_cast<std::int16_t>(ToInt(left[i] * scale)),
                      static_cast<std::int16_t>(ToInt(right[i] * scale))};
    return samples;
}

void ClipSamples::Prepare() {
    // A thread that has finished stays joinable until it is joined, so further calls do nothing
    // and the clip is rendered once.
    if (_worker.joinable())
        return;
    // Destroying a jthread requests a stop and joins it, so samples dropped halfway do not have to
    // be rendered to the end.
    _worker = std::jthread([this](const std::stop_token& stop) {
        _samples = Synthesize(_score, stop);
        _ready = !_samples.empty();
    });
}

} // namespace Velkaro::Engine
