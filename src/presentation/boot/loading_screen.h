#pragma once

#include "engine/ui/fwd.h"
#include "kernel/scenes/kernel.h"
#include "presentation/ui/menu.h"

namespace Velkaro::Core {

/// A menu with a progress bar, which covers a scene switch. It comes and goes at once.
class LoadingScreen : public Menu, public ILoadingScreen {
public:
    static void Describe(Type<LoadingScreen>& type);

    float Progress() const;
    void SetProgress(float progress) override;
    void AddProgress(float progressDelta) { SetProgress(Progress() + progressDelta); }

    bool IsScreenVisible() const override { return IsVisible(); }
    void ShowScreen() override;
    void HideScreen() override { Hide(); }

protected:
    Kernel& GetKernel() const { return *_kernel; }

    Sequence ShowInternal() override;
    Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    void PreShow() override { SetProgress(0); }
    void PostShow() override { _kernel->MarksLoadingScreenAsShown(); }

private:
    Ref<Slider> _progressBar;
    Injected<Kernel> _kernel;
};

/// The loading screen as it stands, for content to carry.
class DefaultLoadingScreen final : public LoadingScreen {};

} // namespace Velkaro::Core
