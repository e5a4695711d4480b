/*
 * Puts the scene's UI system and four customisers into the container, and defines the task that
 * initialises that system and completes in the same call.
 */
#include "presentation/ui/ui_installer.h"

#include "engine/reflect/type.h"
#include "presentation/ui/customizers.h"
#include "presentation/ui/ui_system.h"

namespace Velkaro::Core {

void DIUIInstaller::Describe(Type<DIUIInstaller>& type) {
    type.Field<&DIUIInstaller::_uiSystem>("uiSystem");
}

void DIUIInstaller::InstallBindings(Container& container) {
    container.BindInstance(_uiSystem);
    // All four are bound to the same interface, so the id is what tells them apart.
    container.Bind<CustomizerImageColor>().As<ICustomizer>().WithId("ImageColor");
    container.Bind<CustomizerImageSprite>().As<ICustomizer>().WithId("ImageSprite");
    container.Bind<CustomizerLabelText>().As<ICustomizer>().WithId("LabelText");
    container.Bind<CustomizerLabelColor>().As<ICustomizer>().WithId("LabelColor");
}

void TaskInitializeUi::Describe(Type<TaskInitializeUi>& type) {
    type.Base<Task>();
    type.Inject<&TaskInitializeUi::_uiSystem>();
}

void TaskInitializeUi::DoStart() {
    _uiSystem->Initialize();
    Complete();
}

} // namespace Velkaro::Core
