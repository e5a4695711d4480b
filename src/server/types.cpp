#include "server/types.h"

#include "engine/reflect/type_registry.h"
#include "server/calls/call_engine.h"
#include "server/calls/generic_downloader.h"
#include "server/login/login_tasks.h"
#include "server/save/save_menu_items.h"
#include "server/server_installers.h"

namespace Velkaro::Core {

void RegisterServerTypes(TypeRegistry& types) {
    types.Add<DICoreServerInstaller, DISecurityInstaller, DebugSettings, WebCallJsonEngine, GenericDownloader>();
    types.Add<TaskLoginOrRegister, TaskStopWebCallEngine, TaskSetCrashlyticsUserID, Account::TaskInitControllers>();
    types.Add<SaveMenuItems>();
}

} // namespace Velkaro::Core
