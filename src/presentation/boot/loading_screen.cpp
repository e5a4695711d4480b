/*
 * Shows and hides a menu by switching its group's alpha between 1 and 0, and reports to the kernel
 * once it is shown. The slider holds the progress itself, so AddProgress builds on its current
 * value.
 */
#include "presentation/boot/loading_screen.h"

#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"

namespace Velkaro::Core {

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
    type.Base<Menu>();
    type.Field<&LoadingScreen::_progressBar>("progressBar");
    type.Inject<&LoadingScreen::_kernel>();
}

float LoadingScreen::Progress() const {
    return _progressBar->Value();
}

void LoadingScreen::SetProgress(float progress) {
    _progressBar->SetValue(progress);
}

void LoadingScreen::ShowScreen() {
    Initialize();
    // Hiding first lets Show start from the hidden state, even if the screen was already up.
    HideInstantly();
    Show();
}

Sequence LoadingScreen::ShowInternal() {
    // A sequence with a single callback and no tween, so the animated path ends in the same state
    // as the instant one.
    return Tweens::NewSequence().AppendCallback({this, &LoadingScreen::ShowInstantlyInternal});
}

Sequence LoadingScreen::HideInternal() {
    return Tweens::NewSequence().AppendCallback({this, &LoadingScreen::HideInstantlyInternal});
}

void LoadingScreen::ShowInstantlyInternal() {
    Group().SetAlpha(1);
}

void LoadingScreen::HideInstantlyInternal() {
    Group().SetAlpha(0);
}

} // namespace Velkaro::Core
