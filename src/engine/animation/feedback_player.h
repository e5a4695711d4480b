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
    bool IsPlaying() const { return _bounce.IsActive(); }

private:
    /// This object's own unless set.
    Ref<Transform> _target;
    Vec3 _punch{0.2f};
    float _duration = 0.3f;
    SceneEvent<> _onPlay;

    Tween _bounce;
};

} // namespace Velkaro::Engine
