#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/math.h"
#include "engine/core/slabs.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

/// A clip bound to the objects below one root, and how far it has played. A track that leads nowhere is logged and left
/// out.
class ClipPlayback : public Slabs::Allocated {
public:
    /// No clip plays like an empty one.
    ClipPlayback(std::shared_ptr<const AnimationClip> clip, SceneObject& root);
    ClipPlayback(const ClipPlayback&) = delete;
    ClipPlayback& operator=(const ClipPlayback&) = delete;

    float Length() const { return _clip->Length(); }
    bool Loops() const { return _clip->Loops(); }
    /// Seconds since the start, over all loops.
    double Position() const { return _position; }
    /// 1 for a clip of no length.
    float NormalizedPosition() const { return Length() > 0 ? static_cast<float>(_position / Length()) : 1; }
    bool HasEnded() const { return !_clip->Loops() && _position >= Length(); }

    /// Also keeps back the events of an `Advance` that is under way.
    void Seek(double seconds);
    /// Members that both clips drive move over from where the other left them.
    void BlendFrom(const ClipPlayback& previous, float seconds);
    void ApplyPose();
    /// Applies the new pose, and then sends the events that were passed.
    void Advance(float seconds);

private:
    /// What of a track only binding, blending and the writes through a component read, beside its channel.
    struct Binding {
        Ref<SceneObject> object;
        Ref<Component> component;
        bool isInteger = false;
        /// `{member: value}`, kept so that no frame allocates.
        Json change;
        /// Where the channel's own blend sets out from.
        Vec4 blendFrom{0};
    };

    /// `FromEuler` of angles that change a few at a time, as a clip turns a limb about one axis: the turn about each
    /// axis whose angle is the same to the bit as at the call before is kept, and so is the turn of the first two. What
    /// it gives is what `FromEuler` gives, to the bit. Smaller than a line of the cache.
    class Turns {
    public:
        Quat Of(Vec3 degrees);

    private:
        /// A turn about one axis as `glm::angleAxis` makes it, whose other numbers are the axis times the sine.
        struct Half {
            static Half Of(float degrees);
            Quat About(Vec3 axis) const { return Quat(cos, axis * sin); }

            float cos = 1;
            float sin = 0;
        };

        Vec3 _degrees{0};
        bool _known = false;
        Quat _yawPitch{1, 0, 0, 0};
        Half _yaw;
        Half _pitch;
        Half _roll;
    };

    /// What each frame's pose reads of a track, side by side with the other tracks'.
    struct Channel {
        enum class Target : std::uint8_t { Active, Position, Rotation, Scale, Member };
        /// For a channel that has written no key since the start or the last seek.
        static constexpr std::uint32_t NoKey = UINT32_MAX;

        Vec4 latest{0};
        /// The object's, which lasts as long as the object: read without going through it.
        Transform* transform = nullptr;
        /// The object's, which tells whether the transform is still there; none once a write has been refused.
        Lifetime object;
        /// Among the clip's tracks.
        std::uint32_t track = 0;
        std::uint32_t appliedKey = NoKey;
        /// A rotation's turns about the axes, of which a limb's clip mostly changes one.
        std::uint32_t turns = 0;
        Target target = Target::Member;
        /// Values that cannot be mixed change at their keys.
        bool mixes = false;
        /// Whether the blend into this playback moves the channel over from where the other left it.
        bool blends = false;
    };

    /// Where the time of a pose falls among the keys of the tracks that share a beat, found once a pose.
    struct Beat {
        /// The pose that it was found for.
        std::uint32_t pose = 0;
        /// The first point after the time, where the next pose most often finds its time again.
        std::uint32_t next = 0;
        /// The share of the way from the key before to the next, eased, once a track of the beat has asked for it.
        float progress = 0;
        bool timed = false;
    };

    Channel Bind(std::uint32_t track, Binding& binding) const;
    const AnimationClip::Track& TrackOf(const Channel& channel) const { return _clip->Tracks()[channel.track]; }
    Binding& BindingOf(const Channel& channel) {
        return _bindings[static_cast<std::size_t>(&channel - _channels.data())];
    }
    /// Seconds into the lap of a looping clip.
    double TimeInLap();
    void Apply(Channel& channel, float time);
    void WriteValue(const Channel& channel, Binding& binding, const Json& value) const;
    void WriteNumbers(const Channel& channel);
    void SendEvents(double from, bool includeFrom);

    // What each frame reads comes first.
    std::shared_ptr<const AnimationClip> _clip;
    // From the slabs, as a character's first entry into a state, well into a level, makes its playback.
    std::vector<Channel, Slabs::Allocator<Channel>> _channels;
    /// Of the rotations that mix, each channel's own; apart from the channels, which then take fewer lines of memory.
    std::vector<Turns, Slabs::Allocator<Turns>> _turns;
    std::vector<Beat, Slabs::Allocator<Beat>> _beats;
    /// Beside the channels, one for each.
    std::vector<Binding, Slabs::Allocator<Binding>> _bindings;
    double _position = 0;
    /// The last that `TimeInLap` found.
    double _lap = 0;
    float _blendSeconds = 0;
    float _blended = 0;
    /// Counts the poses, so that a beat knows whether it was found for this one.
    std::uint32_t _pose = 0;
    bool _justSought = true;
    SceneObject& _root;
};

} // namespace Velkaro::Engine
