/*
 * Turns a clip as read into the form that playbacks use. Once the described fields are filled,
 * Check sorts the events, refuses malformed tracks, has TakePoints turn each key's JSON value into
 * plain numbers, groups the tracks into beats and settles the length. The beats compare the
 * points, so the points must come first. Points, widths and beats are not described as fields;
 * they exist only after Check has run.
 */
#include "engine/animation/animation_clip.h"

#include "engine/reflect/type.h"

#include <cmath>
#include <functional>

namespace Velkaro::Engine {
namespace {

/// A key's value as up to four numbers, and how many; a single one stands for all.
std::optional<std::pair<Vec4, std::size_t>> AsNumbers(const Json& value) {
    // A lone 0.5 becomes (0.5, 0.5, 0.5, 0.5) with a count of 1, whereas the array [2, 3] becomes
    // (2, 3, 0, 0) with a count of 2.
    if (value.IsNumber())
        return std::pair(Vec4(value.AsFloat()), 1);
    // A text that is no valid colour falls through to the array test and yields nothing.
    if (value.IsText() && value.AsText().starts_with('#')) {
        if (const std::optional<Color> color = Color::FromHex(value.AsText()))
            return std::pair(Vec4(color->r, color->g, color->b, color->a), 4);
    }
    if (!value.IsArray() || value.Size() > 4 || !std::ranges::all_of(value.Items(), &Json::IsNumber))
        return std::nullopt;
    Vec4 numbers(0);
    for (std::size_t i = 0; i < value.Size(); ++i)
        numbers[static_cast<int>(i)] = value.Items()[i].AsFloat();
    return std::pair(numbers, value.Size());
}

void TakePoints(AnimationClip::Track& track) {
    track.points.clear();
    track.width = 1;
    for (const AnimationClip::Key& key : track.keys) {
        const auto numbers = AsNumbers(key.value);
        track.points.push_back({key.time, key.ease, numbers ? numbers->first : Vec4(0)});
        // The widest key decides: 1 followed by [2, 3] gives 2. A key without numbers sets the
        // width to 0, and no later key raises it again.
        track.width = numbers && track.width > 0 ? std::max(track.width, numbers->second) : 0;
    }
    // Between two equal points a mix adds nothing but a zero, which leaves each number as it is, except a -0, which it
    // turns into 0.
    const auto keeps = [](float number) { return std::isfinite(number) && !(number == 0 && std::signbit(number)); };
    for (std::size_t i = 0; i + 1 < track.points.size(); ++i) {
        AnimationClip::Track::Point& point = track.points[i];
        // The last point is never flat, as nothing follows it. Where the width is 0, flat means
        // nothing: two different texts both have zeros for numbers and so compare equal.
        point.flat = point.numbers == track.points[i + 1].numbers && keeps(point.numbers.x) && keeps(point.numbers.y) &&
                     keeps(point.numbers.z) && keeps(point.numbers.w);
    }
}

} // namespace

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
    // Events at the same time keep the order in which they were written.
    std::ranges::stable_sort(_events, {}, &Event::time);
    float last = _events.empty() ? 0 : _events.back().time;
    for (Track& track : _tracks) {
        if (track.member != "active" && track.member.find('.') == std::string::npos)
            throw ParseError("a track's member is \"Class.member\" or \"active\", not \"{}\"", track.member);
        // Everything below relies on this: the last key gives the track's end, and the points
        // inherit the order of the keys.
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time))
            throw ParseError("the track of {} needs keys, in the order of their times", track.member);
        last = std::max(last, track.keys.back().time);
        TakePoints(track);
    }
    const auto sameBeat = [](const Track& a, const Track& b) {
        return std::ranges::equal(a.points, b.points, [](const Track::Point& x, const Track::Point& y) {
            return x.time == y.time && x.ease == y.ease;
        });
    };
    _beatCount = 0;
    for (auto track = _tracks.begin(); track != _tracks.end(); ++track) {
        // Searches only the tracks before this one and ends at the track itself when none matches.
        // Tracks with the timings A, B, A get the beats 0, 1, 0, and the count ends at 2.
        const auto first = std::find_if(_tracks.begin(), track, std::bind_front(sameBeat, std::cref(*track)));
        track->beat = first == track ? static_cast<std::uint32_t>(_beatCount++) : first->beat;
    }
    // Written as a negation so that a NaN length is replaced too, like zero and negative ones.
    if (!(_length > 0))
        _length = std::max(last, 0.0f);
    if (_loop && _length == 0)
        throw ParseError("a clip that loops needs a length");
}

} // namespace Velkaro::Engine
