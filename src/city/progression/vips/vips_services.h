#pragma once

#include "city/progression/vips/vip_controller.h"
#include "engine/scene/installer.h"

#include <memory>

namespace Velkaro::Kelm {

// What the visitors ask of the rest of the game. `VipsModuleInstaller` binds each.

class IVipsFactory {
public:
    virtual ~IVipsFactory() = default;
    /// Injected, but not initialised.
    virtual std::vector<std::shared_ptr<IVipController>> CreateVips() = 0;
};

class IVipsDataProvider {
public:
    virtual ~IVipsDataProvider() = default;

    virtual bool CanBeNotified() const = 0;
    /// The seconds that a visit lasts.
    virtual float MaxActiveTime() const = 0;
    /// Only one visitor is there at a time.
    virtual bool ShouldActivateWithID(std::string_view id) const = 0;
};

class IVipsTutorialsService {
public:
    virtual ~IVipsTutorialsService() = default;
    virtual bool IsAnyTutorialRunning() const = 0;
};

class IVipsEventsEmitter {
public:
    virtual ~IVipsEventsEmitter() = default;

    virtual void OnVipDelayed(IVipController& vip) = 0;
    virtual void OnVipReady(IVipController& vip) = 0;
    virtual void OnVipActivated(IVipController& vip) = 0;
    virtual void OnVipDeactivated(IVipController& vip) = 0;
    virtual void OnVipDismissed(IVipController& vip) = 0;
    virtual void OnVipTimeout(IVipController& vip) = 0;
};

class VipsServicesInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
