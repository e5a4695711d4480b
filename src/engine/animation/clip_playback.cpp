#include "engine/animation/clip_playback.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/reflect/reader.h"
#include "engine/scene/transform.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace Velkaro::Engine {
namespace {

bool IsNamed(const TypeInfo& type, std::string_view name) {
    return type.name == name || type.qualifiedName == name ||
           std::ranges::any_of(type.bases, [&](const TypeInfo::Base& base) { return IsNamed(*base.type, name); });
}

Instance InstanceOf(Component& component) {
    return {dynamic_cast<void*>(&component), &component.GetType()};
}

/// The first point after the time, as `std::ranges::upper_bound` finds it: in most frames the one that the frame before
/// found, or the one after that.
std::size_t NextPoint(const std::vector<AnimationClip::Track::Point>& points, std::size_t last, float time) {
    const auto isNext = [&](std::size_t next) {
        return next <= points.size() && (next == 0 || !(time < points[next - 1].time)) &&
               (next == points.size() || time < points[next].time);
    };
    if (isNext(last))
        return last;
    if (isNext(last + 1))
        return last + 1;
    return std::ranges::upper_bound(points, time, {}, &AnimationClip::Track::Point::time) - points.begin();
}

} // namespace

ClipPlayback::ClipPlayback(std::shared_ptr<const AnimationClip> clip, SceneObject& root)
    : _clip(clip ? std::move(clip) : std::make_shared<AnimationClip>()), _root(root) {
    _channels.reserve(_clip->Tracks().size());
    _bindings.reserve(_clip->Tracks().size());
    for (std::size_t track = 0; track < _clip->Tracks().size(); ++track)
        Guarded([&] {
            Binding binding;
            Channel channel = Bind(static_cast<std::uint32_t>(track), binding);
            _bindings.push_back(std::move(binding));
            _channels.push_back(std::move(channel));
        });
    std::uint32_t turns = 0;
    for (Channel& channel : _channels)
        if (channel.target == Channel::Target::Rotation && channel.mixes)
            channel.turns = turns++;
    _turns.resize(turns);
    _beats.resize(_clip->BeatCount());
}

ClipPlayback::Channel ClipPlayback::Bind(std::uint32_t index, Binding& binding) const {
    const AnimationClip::Track& track = _clip->Tracks()[index];
    const auto missing = [&](std::string_view what) {
        return Error("A clip on {} animates {} of \"{}\", but there is no such {}", _root.Path(), track.member,
                     track.path, what);
    };

    binding.object = _root.Find(track.path);
    if (!binding.object)
        throw missing("object");
    Channel channel{
        .transform = &binding.object->GetTransform(), .object = binding.object->GetLifetime(), .track = index};
    if (track.member == "active") {
        channel.target = Channel::Target::Active;
        return channel;
    }

    const std::size_t dot = track.member.rfind('.');
    const std::string name = track.member.substr(dot + 1);
    const std::vector<Component*>& components = binding.object->Components();
    const auto found = std::ranges::find_if(components, [&](const Component* component) {
        return IsNamed(component->GetType(), std::string_view(track.member).substr(0, dot));
    });
    if (found == components.end())
        throw missing("component");
    binding.component = *found;
    const BoundMember member = FindMember(InstanceOf(**found), name);
    if (!member && name != "enabled")
        throw missing("member");

    channel.mixes = track.width > 0;
    binding.isInteger = member && *member.info->value->type == typeid(int);

    // Most tracks move something, so those go the direct way.
    if (track.member == "Transform.position")
        channel.target = Channel::Target::Position;
    else if (*found == components.front() && name == "rotation")
        channel.target = Channel::Target::Rotation;
    else if (*found == components.front() && name == "scale")
        channel.target = Channel::Target::Scale;
    // A move of the transform that mixes never writes through the component.
    if (channel.target != Channel::Target::Member && channel.mixes)
        return channel;
    binding.change[name] = track.width > 1 ? Json::MakeArray() : Json(0);
    if (track.width > 1)
        binding.change[name].Items().resize(track.width);
    return channel;
}

ClipPlayback::Turns::Half ClipPlayback::Turns::Half::Of(float degrees) {
    const float angle = glm::radians(degrees);
    return {.cos = glm::cos(angle * 0.5f), .sin = glm::sin(angle * 0.5f)};
}

Quat ClipPlayback::Turns::Of(Vec3 degrees) {
    const auto same = [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    const bool yaw = !_known || !same(degrees.y, _degrees.y);
    const bool pitch = !_known || !same(degrees.x, _degrees.x);
    const bool roll = !_known || !same(degrees.z, _degrees.z);
    // The turns of `FromEuler`, multiplied in its order.
    if (yaw)
        _yaw = Half::Of(degrees.y);
    if (pitch)
        _pitch = Half::Of(degrees.x);
    if (roll)
        _roll = Half::Of(degrees.z);
    const Quat pitchTurn = _pitch.About(AxisRight);
    // A limb that swings about its right axis alone: the turns of no angle about the other two leave the pitch's turn
    // as it is but for the signs of its two zeros, which the products make positive, as long as neither of its other
    // numbers is 0 or more than finite.
    const bool alone =
        same(degrees.y, 0) && same(degrees.z, 0) && pitchTurn.w > 0 && pitchTurn.x != 0 && std::isfinite(pitchTurn.x);
    if (yaw || pitch)
        _yawPitch = alone ? Quat(pitchTurn.w, pitchTurn.x, 0, 0) : _yaw.About(AxisUp) * pitchTurn;
    _degrees = degrees;
    _known = true;
    // Of the same turns as at the call before when no angle changed, and so the same as then.
    return alone ? _yawPitch : _yawPitch * _roll.About(AxisForward);
}

void ClipPlayback::Seek(double seconds) {
    _position = seconds > 0 ? seconds : 0;
    _justSought = true;
    _blendSeconds = 0;
    for (Channel& channel : _channels)
        channel.appliedKey = Channel::NoKey;
}

void ClipPlayback::BlendFrom(const ClipPlayback& previous, float seconds) {
    _blendSeconds = seconds;
    _blended = 0;
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Binding& binding = _bindings[i];
        const std::string& member = TrackOf(_channels[i]).member;
        std::size_t twin = 0;
        while (twin < previous._channels.size() && !(previous._bindings[twin].object == binding.object &&
                                                     previous.TrackOf(previous._channels[twin]).member == member))
            ++twin;
        Channel& channel = _channels[i];
        channel.blends = twin < previous._channels.size();
        if (channel.blends)
            binding.blendFrom = previous._channels[twin].latest;
    }
}

void ClipPlayback::ApplyPose() {
    const auto time = static_cast<float>(_clip->Loops() ? TimeInLap() : std::min<double>(_position, Length()));
    ++_pose;
    Binding* bindings = _bindings.data();
    for (Channel& channel : _channels) {
        Binding& binding = *bindings++;
        try {
            // The others move the object's transform, which lasts as long as the object.
            const bool bound = channel.target != Channel::Target::Member || binding.component;
            if (bound && channel.object.IsAlive())
                Apply(channel, time);
        } catch (...) {
            // Once is enough: the same value would be refused on every frame.
            Log::CurrentException();
            channel.object = Lifetime();
            binding.object = nullptr;
        }
    }
}

// What `std::fmod` gives, which takes the longer the more laps the position holds. The lap is kept from the frame
// before. A whole number of laps below 2^29 times a float's length needs no more than a double's 53 bits, so it is
// exact, and so is what is left of the position after it. Further on, a lap more or less may not even change the count
// as a double holds it, and `std::fmod` is asked.
double ClipPlayback::TimeInLap() {
    constexpr double MostLaps = 1 << 29;
    const double length = Length();
    if (!(length > 0) || !(_position < MostLaps * length))
        return std::fmod(_position, length);
    double left = _position - _lap * length;
    if (left < 0 || left >= 2 * length) {
        _lap = std::floor(_position / length);
        left = _position - _lap * length;
    }
    // The quotient may be a lap off either way.
    for (; left < 0; left = _position - _lap * length)
        --_lap;
    for (; left >= length; left = _position - _lap * length)
        ++_lap;
    return left;
}

void ClipPlayback::Apply(Channel& channel, float time) {
    using Point = AnimationClip::Track::Point;
    const AnimationClip::Track& track = TrackOf(channel);
    const std::vector<Point>& points = track.points;
    // The first track of its beat in this pose finds the time among the keys for the others.
    Beat& beat = _beats[track.beat];
    if (std::exchange(beat.pose, _pose) != _pose) {
        beat.next = static_cast<std::uint32_t>(NextPoint(points, beat.next, time));
        beat.timed = false;
    }
    const std::size_t next = beat.next;
    const std::size_t key = next == 0 ? 0 : next - 1;

    if (!channel.mixes) {
        if (std::exchange(channel.appliedKey, static_cast<std::uint32_t>(key)) != key)
            WriteValue(channel, BindingOf(channel), track.keys[key].value);
        return;
    }

    Vec4 numbers = points[key].numbers;
    if (next > 0 && next < points.size() && !points[key].flat) {
        if (!std::exchange(beat.timed, true))
            beat.progress = Evaluate(points[next].ease, InverseLerp(points[key].time, points[next].time, time));
        numbers = LerpUnclamped(numbers, points[next].numbers, beat.progress);
    }
    if (channel.blends && _blended < _blendSeconds)
        numbers = LerpUnclamped(BindingOf(channel).blendFrom, numbers, _blended / _blendSeconds);
    // A pose that stands still is not written again, or an idle screen would be laid out on every frame.
    const bool isFirst = std::exchange(channel.appliedKey, static_cast<std::uint32_t>(key)) == Channel::NoKey;
    // Compared before it is kept, which lets the compiler work on the four numbers at once.
    const bool moved = channel.latest != numbers;
    channel.latest = numbers;
    if (moved || isFirst)
        WriteNumbers(channel);
}

void ClipPlayback::WriteValue(const Channel& channel, Binding& binding, const Json& value) const {
    if (channel.target == Channel::Target::Active)
        return binding.object->SetActive(value.AsBool());
    Json::Member& member = binding.change.Members().front();
    if (member.first == "enabled")
        return binding.component->SetEnabled(value.AsBool());
    member.second = value;
    Assets::ReadContent(InstanceOf(*binding.component), binding.change, _clip->Path());
}

void ClipPlayback::WriteNumbers(const Channel& channel) {
    Transform& transform = *channel.transform;
    if (channel.target == Channel::Target::Position)
        return transform.SetLocalPosition(Vec3(channel.latest));
    if (channel.target == Channel::Target::Rotation)
        return transform.SetLocalRotation(_turns[channel.turns].Of(Vec3(channel.latest)));
    if (channel.target == Channel::Target::Scale)
        return transform.SetLocalScale(Vec3(channel.latest));

    Binding& binding = BindingOf(channel);
    Json& value = binding.change.Members().front().second;
    if (!value.IsArray())
        value = binding.isInteger ? Json(RoundToInt(channel.latest.x)) : Json(double(channel.latest.x));
    for (std::size_t i = 0; i < value.Size(); ++i)
        value.Items()[i] = double(channel.latest[static_cast<int>(i)]);
    Reader().Read(InstanceOf(*binding.component), binding.change);
}

void ClipPlayback::Advance(float seconds) {
    const double from = _position;
    const bool includeFrom = std::exchange(_justSought, false);
    if (seconds > 0) {
        _position += seconds;
        _blended += seconds;
    }
    ApplyPose();
    SendEvents(from, includeFrom);
}

void ClipPlayback::SendEvents(double from, bool includeFrom) {
    if (_clip->Events().empty())
        return;
    // Of the laps that one step passes, the last few: a clip far shorter than a frame would otherwise call its events
    // without end, and so would one that has played so long that a lap more does not change the count.
    constexpr int MostLapsAStep = 64;
    const auto lapAt = [this](double position) { return _clip->Loops() ? std::floor(position / Length()) : 0; };
    const double lastLap = lapAt(_position);
    const double firstLap = std::max(lapAt(from), lastLap - MostLapsAStep);
    for (int step = 0; step <= MostLapsAStep && firstLap + step <= lastLap; ++step) {
        const double lap = firstLap + step;
        for (const AnimationClip::Event& event : _clip->Events()) {
            const double at = lap * Length() + event.time;
            if (_justSought || at > _position || at < from || (at == from && !includeFrom))
                continue;
            Guarded([&] {
                if (!_root.Send(event.call, event.with))
                    Log::Error("No component of {} has the operation {} that its clip calls", _root.Path(), event.call);
            });
        }
    }
}

} // namespace Velkaro::Engine
