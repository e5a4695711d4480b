#pragma once

#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"
#include "platform/consent.h"

namespace Velkaro::Core {

class AppLovinMaxSettings;
class VideoAdSystem;

class DIVideoAdInstaller : public Installer {
public:
    static void Describe(Type<DIVideoAdInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<AppLovinMaxSettings> _appLovinMaxSettings;
    Ref<VideoAdSystem> _videoAdSystem;
};

/// Follows the log-in. It does not wait for an ad.
class TaskInitVideoAds : public Task {
public:
    static void Describe(Type<TaskInitVideoAds>& type);

private:
    void DoStart() override;

    Injected<VideoAdSystem> _videoAdSystem;
};

class TaskStopVideoAds : public Task {
public:
    static void Describe(Type<TaskStopVideoAds>& type);

private:
    void DoStart() override;

    Injected<VideoAdSystem> _videoAdSystem;
};

/// Completes at once: the provider loads its videos by itself.
class TaskPreloadVideoAd : public Task {
public:
    void OnAdReceived(bool /*success*/) { Complete(); }
};

/// Has the consent form shown if one is required. The graph does not wait for it.
class TaskConsentForm : public Task {
public:
    static void Describe(Type<TaskConsentForm>& type);

private:
    void DoStart() override;
    void OnConsentUpdated(const std::optional<std::string>& error);

    Injected<Platform::IConsentService> _consent;
};

} // namespace Velkaro::Core
