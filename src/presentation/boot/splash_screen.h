#pragma once

#include "engine/animation/fwd.h"
#include "engine/ui/fwd.h"
#include "platform/fwd.h"
#include "presentation/boot/loading_screen.h"

namespace Velkaro::Core {

class UserModel;

/// Covers the start of the app, from the log-in until the game's first scene (the one with id 1) hides it. It is a
/// root object, outlives the boot scene for that long, and is destroyed once hidden.
class SplashScreen final : public LoadingScreen {
public:
    static void Describe(Type<SplashScreen>& type);

    /// Begins the switch to the game's first scene.
    void OnEnterButtonClick();
    void SetDownloadingText(std::string_view text);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void InitializeInternal() override;
    void PreShow() override;
    Sequence ShowInternal() override;
    Sequence HideInternal() override;
    void HideInstantlyInternal() override {}

    Sequence Animate(bool visible, float seconds);

    Ref<Label> _versionLabel;
    Ref<Label> _userIdLabel;
    Ref<Label> _downloadingText;
    Injected<UserModel> _userModel;
    Injected<Platform::IDeviceInfo> _deviceInfo;
    Ref<Animator> _animator;
    std::shared_ptr<SceneModel> _sceneModel;
};

} // namespace Velkaro::Core
