#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"

namespace Velkaro::Engine {

/// A small reaction to something that happened: a bounce, and whatever operations the scene binds to it, such as the
/// `Play` of a sound, a clip or particles.
class FeedbackPlayer : public Component {
public:
    static void Describe(Type<FeedbackPlayer>& type);

    /// Starts over if it is still playing.
    void Play();
    /// Puts the target back at rest.
    void Stop() { _bounce.Complete(); }
    /// Puts the target back at the scale it had when it was last played, also where the bounce was cut short from
    /// outside, and lets the operations bound to `onReset` undo what those of `onPlay` left, such as particles still
    /// in the air: as new, for a pooled object that comes back.
    void Reset();
    bool IsPlaying() const { return _bounce.IsActive(); }

private:
    Transform& Target() const;

    /// This object's own unless set.
    Ref<Transform> _target;
    Vec3 _punch{0.2f};
    float _duration = 0.3f;
    SceneEvent<> _onPlay;
    SceneEvent<> _onReset;

    Tween _bounce;
    std::optional<Vec3> _restScale;
};

} // namespace Velkaro::Engine
