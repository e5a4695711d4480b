#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/installer.h"

namespace Velkaro::Kelm {

/// Rewarded videos for the city's screens. The app does not restart during one, and the city catches up afterwards.
class IVideoSystem {
public:
    virtual ~IVideoSystem() = default;

    virtual bool HasNoAds() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    /// The callback runs before the city catches up.
    virtual void ShowVideo(const std::string& context, Action<> onVideoWatched, Action<> onVideoCanceled = {}) = 0;
    virtual bool IsVideoAvailable() const = 0;
};

class VideoModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
