#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/json/json.h"
#include "engine/tween/ease.h"

#include <vector>

namespace Velkaro::Engine {

/// Keyframes for listed members of the objects below an animator, and events (docs/content/animation.md).
class AnimationClip : public Asset {
public:
    struct Key {
        static void Describe(Type<Key>& type);

        float time = 0;
        Json value;
        /// Of the way to this key.
        Ease ease = Ease::InOutSine;
    };

    struct Track {
        static void Describe(Type<Track>& type);

        /// The object, relative to the animator's.
        std::string path = ".";
        /// "Class.member", or "active".
        std::string member;
        std::vector<Key> keys;

        /// A key as each frame reads it, side by side with the others. Worked out once the clip is read, so that all
        /// that play the clip share them.
        struct Point {
            float time;
            Ease ease;
            /// Only where the values can be mixed.
            Vec4 numbers{0};
            /// The way on to the next point mixes into these numbers at every time, to the bit.
            bool flat = false;
        };
        std::vector<Point> points;
        /// How many numbers a key's value has, up to four; 0 where the values cannot be mixed.
        std::size_t width = 0;
        /// Tracks whose keys come at the same times with the same eases share a beat, which a playback times once for
        /// all of them: the beats are counted in the order of their first tracks.
        std::uint32_t beat = 0;
    };

    struct Event {
        static void Describe(Type<Event>& type);

        float time = 0;
        /// An operation of the components on the animator's object.
        std::string call;
        Json with;
    };

    static void Describe(Type<AnimationClip>& type);

    /// In seconds: as given, or else up to the last key or event.
    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    const std::vector<Event>& Events() const { return _events; }
    /// How many beats the tracks fall on.
    std::size_t BeatCount() const { return _beatCount; }

private:
    void Check();

    float _length = 0;
    bool _loop = false;
    std::vector<Track> _tracks;
    std::vector<Event> _events;
    std::size_t _beatCount = 0;
};

} // namespace Velkaro::Engine
