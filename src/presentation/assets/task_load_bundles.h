#pragma once

#include "kernel/tasks/task.h"

namespace Velkaro::Engine {
class BundleDownload;
}

namespace Velkaro::Core {

class IGameStaticModel;
class SplashScreen;
struct BundleModel;

/// Brings the game data's bundles into the cache, and records which asset each one holds.
/// In a graph it completes at once: nothing is downloaded until somebody runs `DownloadBundles`.
class TaskLoadBundles final : public Task {
public:
    static void Describe(Type<TaskLoadBundles>& type);

    /// Those of the platform, lowest priority first. One that fails is shown on the splash screen and leaves no record.
    Routine DownloadBundles();

private:
    std::vector<std::shared_ptr<BundleModel>> PlatformBundles() const;
    Routine Download(std::shared_ptr<BundleModel> model);
    Routine UpdateProgress(std::string bundleName, BundleDownload& request);
    void ShowStatus(const std::string& text) const;

    std::string _platform = "android";
    Ref<SplashScreen> _splashScreen;
    Injected<IGameStaticModel> _gameModel;
};

} // namespace Velkaro::Core
