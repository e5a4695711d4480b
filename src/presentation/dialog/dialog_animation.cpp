/*
 * Builds the tween sequences that bring a message box in and take it out, scaling and fading its
 * object at the same time. `Show` activates the object and `Hide` deactivates it at the end.
 */
#include "presentation/dialog/dialog_animation.h"

#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

namespace Velkaro::Core {

namespace {

constexpr float PopSeconds = 0.2f;
constexpr float HiddenScale = 0.5f;

} // namespace

void DefaultDialogAnimation::Describe(Type<DefaultDialogAnimation>& type) {
    type.Field<&DefaultDialogAnimation::_canvasGroup>("canvasGroup");
}

Sequence DefaultDialogAnimation::Show() {
    // Runs as the sequence's first step, so the tweens after it start from half size and zero
    // alpha whatever state the object was left in.
    const auto prepare = [this] {
        Owner().SetActive(true);
        _canvasGroup->SetAlpha(0);
        SetLocalScaleOf(GetTransform(), Vec3(HiddenScale));
    };
    return Tweens::NewSequence()
        .AppendCallback({this, prepare})
        .Append(Tweens::Scale(GetTransform(), 1.0f, PopSeconds).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(*_canvasGroup, 1, PopSeconds));
}

Sequence DefaultDialogAnimation::Hide() {
    // The object goes inactive only after both tweens, or the fade would not be seen.
    return Tweens::NewSequence()
        .Append(Tweens::Scale(GetTransform(), HiddenScale, PopSeconds).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(*_canvasGroup, 0, PopSeconds))
        .AppendCallback({this, [this] { Owner().SetActive(false); }});
}

} // namespace Velkaro::Core
