/*
 * Registers both buses for eager creation, and builds the controller around the `MessageBus`
 * resolved from the same scope, so both share one local bus.
 */
#include "kernel/bus/message_bus_installer.h"

#include "kernel/bus/message_bus.h"

namespace Velkaro::Core {

void DIMessageBusInstaller::InstallBindings(Container& container) {
    container.Bind<MessageBus>().As<IMessageBus>().Eager();
    container
        .BindFrom<MessageBusController>(
            [](Container& scope) { return std::make_shared<MessageBusController>(scope.Resolve<MessageBus>()); })
        .As<IMessageBusGlobalSubscriber>()
        .Eager();
}

} // namespace Velkaro::Core
