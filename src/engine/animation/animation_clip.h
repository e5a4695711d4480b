#pragma once

#include "engine/assets/asset.h"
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

private:
    void Check();

    float _length = 0;
    bool _loop = false;
    std::vector<Track> _tracks;
    std::vector<Event> _events;
};

} // namespace Velkaro::Engine
