#include "engine/animation/animation_clip.h"

#include "engine/reflect/type.h"

namespace Velkaro::Engine {

void AnimationClip::Key::Describe(Type<Key>& type) {
    type.Field<&Key::time>("time");
    type.Field<&Key::value>("value");
    type.Field<&Key::ease>("ease");
}

void AnimationClip::Track::Describe(Type<Track>& type) {
    type.Field<&Track::path>("path");
    type.Field<&Track::member>("member");
    type.Field<&Track::keys>("keys");
}

void AnimationClip::Event::Describe(Type<Event>& type) {
    type.Field<&Event::time>("time");
    type.Field<&Event::call>("call");
    type.Field<&Event::with>("with");
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field<&AnimationClip::_length>("length");
    type.Field<&AnimationClip::_loop>("loop");
    type.Field<&AnimationClip::_tracks>("tracks");
    type.Field<&AnimationClip::_events>("events");
    type.AfterRead<&AnimationClip::Check>();
}

void AnimationClip::Check() {
    std::ranges::stable_sort(_events, {}, &Event::time);
    float last = _events.empty() ? 0 : _events.back().time;
    for (const Track& track : _tracks) {
        if (track.member != "active" && track.member.find('.') == std::string::npos)
            throw ParseError("a track's member is \"Class.member\" or \"active\", not \"{}\"", track.member);
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time))
            throw ParseError("the track of {} needs keys, in the order of their times", track.member);
        last = std::max(last, track.keys.back().time);
    }
    if (!(_length > 0))
        _length = std::max(last, 0.0f);
    if (_loop && _length == 0)
        throw ParseError("a clip that loops needs a length");
}

} // namespace Velkaro::Engine
