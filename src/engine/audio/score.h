#pragma once

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"

#include <memory>
#include <vector>

namespace Velkaro::Engine {

/// How a note sounds (docs/content/sound.md). Times are seconds.
struct Instrument : Asset {
    VELKARO_ENUM(Wave, Sine, Triangle, Square, Saw, Noise);

    static void Describe(Type<Instrument>& type);

    Wave wave = Wave::Sine;
    /// Each is a multiple of the note's frequency, a level, and the time it takes to fade (0: it stays).
    std::vector<Vec3> partials = {{1, 1, 0}};
    float attack = 0.005f;
    float decay = 0.3f;
    float sustain = 0;
    float release = 0.08f;
    /// The note starts this many semitones off, and glides to its pitch.
    float bend = 0;
    float bendTime = 0.05f;
    /// In semitones.
    float vibrato = 0;
    /// In hertz; 0 for no filter.
    float lowPass = 0;
    float highPass = 0;
};

/// What an audio clip's file holds. Times are beats.
struct Score {
    struct Note {
        float start;
        float length;
        /// In semitones, with middle C at 60.
        int pitch;
        float level;
    };

    struct Track {
        static void Describe(Type<Track>& type);
        void ParseNotes();

        std::shared_ptr<Instrument> instrument;
        std::string text;
        float step = 1;
        float start = 0;
        int repeat = 1;
        int transpose = 0;
        float volume = 1;
        float pan = 0;

        std::vector<Note> notes;
        float end = 0;
    };

    static void Describe(Type<Score>& type);
    void Check();

    float SecondsPerBeat() const { return 60 / tempo; }
    /// With the time that the last notes ring on, unless it loops.
    float Seconds() const;

    float tempo = 60;
    /// The level of the loudest sample.
    float volume = 0.5f;
    float reverb = 0;
    /// What rings past the end is heard at the start.
    bool loop = false;
    std::vector<Track> tracks;
};

} // namespace Velkaro::Engine
