/*
 * Registers the dialog classes with the container: one installer offers DialogService through its
 * interface, the other ties script command types to their names.
 */
#include "presentation/dialog/dialog_installers.h"

#include "presentation/dialog/dialog_commands.h"
#include "presentation/dialog/dialog_model_service.h"
#include "presentation/dialog/dialog_service.h"
#include "presentation/scripts/txt_commands_installer.h"

namespace Velkaro::Core {

void DialogModuleInstaller::InstallBindings(Container& container) {
    container.Bind<DialogService>().As<IDialogService>();
}

void DialogTxtCommandsInstaller::InstallBindings(Container& container) {
    BindTxtCommand<TxtCommandCharacter>(container, "CHARACTER");
    BindTxtCommand<TxtCommandSay>(container, "SAY");
    BindTxtCommand<TxtCommandVisibility>(container, "DIALOG");
    BindTxtCommand<TxtCommandDialogBox>(container, "BOX");
    BindTxtCommand<TxtCommandDialogBoxOffset>(container, "BOX_OFFSET");
    BindTxtCommand<TxtCommandImage>(container, "IMAGE");
    // Bound beside the commands and not with DialogService, so a container given only
    // DialogModuleInstaller gets no pose memory from here.
    container.Bind<DialogModelService>();
}

} // namespace Velkaro::Core
