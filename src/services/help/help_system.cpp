#include "services/help/help_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "services/help/help_provider.h"

namespace Velkaro::Core {

void HelpshiftSystem::Describe(Type<HelpshiftSystem>& type) {
    type.Inject<&HelpshiftSystem::_provider>();
}

// A button that opens the help desk must not take the game down where there is none; the log says why nothing opened.
void DummyProviderService::ShowConversation() {
    Log::Warning("#Help# This platform has no help desk: no conversation can be opened");
}

void DummyProviderService::ShowFAQS() {
    Log::Warning("#Help# This platform has no help desk: no questions can be shown");
}

void HelpshiftInstaller::InstallBindings(Container& container) {
    container.Bind<HelpshiftProvider>().As<IHelpProviderService>();
    container.Bind<HelpshiftSystem>().As<IHelpSystem>();
}

} // namespace Velkaro::Core
