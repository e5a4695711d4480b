/*
 * Plays a scale bounce on a target along with the operations bound to it, and can undo both.
 * `Play` and `Reset` share the rest scale: it is noted when a bounce starts and emptied when the
 * bounce completes, so `Reset` can tell whether there is still a scale to restore.
 */
#include "engine/animation/feedback_player.h"

#include "engine/reflect/type.h"
#include "engine/scene/pose.h"

namespace Velkaro::Engine {

void FeedbackPlayer::Describe(Type<FeedbackPlayer>& type) {
    type.Field<&FeedbackPlayer::_target>("target");
    type.Field<&FeedbackPlayer::_punch>("punch");
    type.Field<&FeedbackPlayer::_duration>("duration");
    type.Field<&FeedbackPlayer::_onPlay>("onPlay");
    type.Field<&FeedbackPlayer::_onReset>("onReset");
    type.Operation<&FeedbackPlayer::Play>("PlayFeedback");
    type.Operation<&FeedbackPlayer::Reset>("ResetFeedback");
}

void FeedbackPlayer::Play() {
    // Has to come before the scale is read: in mid-bounce, a swollen scale would be noted as the
    // one to rest at.
    Stop();
    _restScale = LocalScaleOf(Target());
    _bounce = Tweens::PunchScale(Target(), _punch, _duration).SetUnscaled().OnComplete({this, [this] {
                                                                                            _restScale.reset();
                                                                                        }});
    _onPlay.Emit();
}

void FeedbackPlayer::Reset() {
    _bounce.Kill();
    // A bounce that ran to its end has put the scale back already, and later changes to it are not the bounce's.
    if (_restScale)
        SetLocalScaleOf(Target(), *std::exchange(_restScale, std::nullopt));
    _onReset.Emit();
}

Transform& FeedbackPlayer::Target() const {
    return _target ? *_target : GetTransform();
}

} // namespace Velkaro::Engine
