/*
 * Runs the cover over the start of the app: it fills in the version and user id, moves the
 * progress bar towards the load progress of scene 1, and shows and hides itself through one
 * animator flag. The enter action starts the switch to that same scene, so the bar follows the
 * load that the action began. Hiding ends with the object destroying itself, so an instance cannot
 * be shown again after that.
 */
#include "presentation/boot/splash_screen.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "kernel/scenes/kernel_settings.h"
#include "model/user_model.h"
#include "platform/device_info.h"

namespace Velkaro::Core {

namespace {

constexpr int FirstSceneId = 1;
constexpr float ShowSeconds = 2;
constexpr float HideSeconds = 1;
/// A scene loads in a few frames, so the bar follows at a pace that the eye can.
constexpr float ProgressPerSecond = 0.6f;

} // namespace

void SplashScreen::Describe(Type<SplashScreen>& type) {
    type.Base<LoadingScreen>();
    type.Field<&SplashScreen::_versionLabel>("versionLabel");
    type.Field<&SplashScreen::_userIdLabel>("userIdLabel");
    type.Field<&SplashScreen::_downloadingText>("downloadingText");
    type.Inject<&SplashScreen::_userModel>();
    type.Inject<&SplashScreen::_deviceInfo>();
}

void SplashScreen::OnEnterButtonClick() {
    // The object has to be marked before the switch starts, or it would go away with the scene it
    // was made in.
    Scenes::KeepAcrossLoads(Owner());
    GetKernel().EnterScene(FirstSceneId);
}

void SplashScreen::SetDownloadingText(std::string_view text) {
    _downloadingText->SetText(text);
}

void SplashScreen::OnCreate() {
    // A restart can come before the splash of the last start has gone.
    for (SplashScreen* other : Scenes::FindComponents<SplashScreen>())
        if (other != this)
            Destroy(&other->Owner());
    _versionLabel->SetText(_deviceInfo->AppVersion());
}

void SplashScreen::OnUpdate() {
    // The model is unset until InitializeInternal has run. The bar never moves back, and at 0.6
    // per second a frame of 0.05 s adds at most 0.03.
    if (_sceneModel && _sceneModel->loadProgress > Progress())
        SetProgress(MoveTowards(Progress(), _sceneModel->loadProgress, ProgressPerSecond * Time::Delta()));
}

void SplashScreen::InitializeInternal() {
    _animator = GetComponent<Animator>();
    _sceneModel = GetKernel().Settings().GetSceneById(FirstSceneId);
    _userIdLabel->SetText(_userModel->id_user);
}

void SplashScreen::PreShow() {
    LoadingScreen::PreShow();
    _animator->Rebind();
}

Sequence SplashScreen::ShowInternal() {
    return Animate(true, ShowSeconds);
}

Sequence SplashScreen::HideInternal() {
    return Animate(false, HideSeconds).AppendCallback({this, [this] { Destroy(&Owner()); }});
}

Sequence SplashScreen::Animate(bool visible, float seconds) {
    // The sequence itself only sets the flag and waits, so callers see it end after the given
    // seconds, however long the animator's own clip is.
    return Tweens::NewSequence()
        .AppendCallback({this, [this, visible] { _animator->SetBool("IsVisible", visible); }})
        .AppendInterval(seconds);
}

} // namespace Velkaro::Core
