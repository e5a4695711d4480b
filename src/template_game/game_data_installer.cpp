/*
 * Binds the two game models to their interfaces as eager bindings, so that neither waits for its
 * first request.
 */
#include "template_game/game_data_installer.h"

#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"

namespace Velkaro::TemplateGame {

void DIGameDataInstaller::InstallBindings(Container& container) {
    container.Bind<Core::GameStaticModel>().As<Core::IGameStaticModel>().Eager();
    container.Bind<Core::GameDynamicModel>().As<Core::IGameDynamicModel>().Eager();
}

} // namespace Velkaro::TemplateGame
