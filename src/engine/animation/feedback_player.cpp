#include "engine/animation/feedback_player.h"

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"

namespace Velkaro::Engine {

void FeedbackPlayer::Describe(Type<FeedbackPlayer>& type) {
    type.Field<&FeedbackPlayer::_target>("target");
    type.Field<&FeedbackPlayer::_punch>("punch");
    type.Field<&FeedbackPlayer::_duration>("duration");
    type.Field<&FeedbackPlayer::_onPlay>("onPlay");
    type.Operation<&FeedbackPlayer::Play>("PlayFeedback");
}

void FeedbackPlayer::Play() {
    Stop();
    _bounce = Tweens::PunchScale(_target ? *_target : GetTransform(), _punch, _duration).SetUnscaled();
    _onPlay.Emit();
}

} // namespace Velkaro::Engine
