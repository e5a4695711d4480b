#include "services/help/help_system.h"

#include "engine/core/error.h"
#include "engine/reflect/type.h"
#include "services/help/help_provider.h"

namespace Velkaro::Core {

void HelpshiftSystem::Describe(Type<HelpshiftSystem>& type) {
    type.Inject<&HelpshiftSystem::_provider>();
}

void DummyProviderService::ShowConversation() {
    throw Error("ShowConversation is not implemented");
}

void DummyProviderService::ShowFAQS() {
    throw Error("ShowFAQS is not implemented");
}

void HelpshiftInstaller::InstallBindings(Container& container) {
    container.Bind<HelpshiftProvider>().As<IHelpProviderService>();
    container.Bind<HelpshiftSystem>().As<IHelpSystem>();
}

} // namespace Velkaro::Core
