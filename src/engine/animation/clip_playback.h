#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/math.h"
#include "engine/core/slabs.h"
#include "engine/scene/component.h"

#include <optional>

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
    /// How a track writes through a component, which each frame's pose rarely needs.
    struct Binding {
        Ref<Component> component;
        bool isInteger = false;
        /// `{member: value}`, kept so that no frame allocates.
        Json change;
    };

    /// `FromEuler` of angles that change a few at a time, as a clip turns a limb about one axis: the turn about each
    /// axis whose angle is the same to the bit as at the call before is kept, and so is the turn of the first two. What
    /// it gives is what `FromEuler` gives, to the bit.
    class Turns {
    public:
        const Quat& Of(Vec3 degrees);

    private:
        Vec3 _degrees{0};
        Quat _yaw{1, 0, 0, 0};
        Quat _pitch{1, 0, 0, 0};
        Quat _yawPitch{1, 0, 0, 0};
        Quat _roll{1, 0, 0, 0};
        Quat _rotation{1, 0, 0, 0};
        bool _known = false;
    };

    /// What each frame's pose reads of a track, side by side with the other tracks'.
    struct Channel {
        enum class Target : std::uint8_t { Active, Position, Rotation, Scale, Member };

        const AnimationClip::Track* track;
        /// The object's, which lasts as long as the object: read without going through it.
        Transform* transform = nullptr;
        Ref<SceneObject> object;
        Binding* binding = nullptr;
        Vec4 latest{0};
        std::optional<Vec4> blendFrom;
        std::optional<std::uint32_t> appliedKey;
        Target target = Target::Member;
        /// Values that cannot be mixed change at their keys.
        bool mixes = false;
        /// A rotation's turns about the axes, of which a limb's clip mostly changes one.
        Turns* turns = nullptr;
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

    Channel Bind(const AnimationClip::Track& track, Binding& binding) const;
    /// Seconds into the lap of a looping clip.
    double TimeInLap();
    void Apply(Channel& channel, float time);
    void WriteValue(Channel& channel, const Json& value) const;
    void WriteNumbers(Channel& channel) const;
    void SendEvents(double from, bool includeFrom);

    std::shared_ptr<const AnimationClip> _clip;
    SceneObject& _root;
    // From the slabs, as a character's first entry into a state, well into a level, makes its playback.
    std::vector<Channel, Slabs::Allocator<Channel>> _channels;
    /// Never grows once it is filled, as each channel points to its own.
    std::vector<Binding, Slabs::Allocator<Binding>> _bindings;
    /// Of the rotations that mix, each channel's own; apart from the channels, which then fit a place of the slabs.
    std::vector<Turns, Slabs::Allocator<Turns>> _turns;
    /// By the index of the track that begins each beat.
    std::vector<Beat, Slabs::Allocator<Beat>> _beats;
    double _position = 0;
    /// The last that `TimeInLap` found.
    double _lap = 0;
    float _blendSeconds = 0;
    float _blended = 0;
    /// Counts the poses, so that a beat knows whether it was found for this one.
    std::uint32_t _pose = 0;
    bool _justSought = true;
};

} // namespace Velkaro::Engine
