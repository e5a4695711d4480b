#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Core {

/// Binds `IMessageBus`, which is the local bus, and `IMessageBusGlobalSubscriber`.
class DIMessageBusInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
