/*
 * Lets the state move from `INITIALIZATION` to `RUNTIME` but not back through the setter, and
 * binds the system to its interface.
 */
#include "survival/world/state/game_state_system.h"

namespace Velkaro::Drovane {

EGameState GameStateSystem::SetGameState(EGameState state) {
    // Once `RUNTIME` is held, a request for `INITIALIZATION` is dropped and the answer is still
    // `RUNTIME`.
    if (_state != EGameState::RUNTIME)
        _state = state;
    return _state;
}

void GameStateSystemDomainInstaller::InstallBindings(Container& container) {
    container.Bind<GameStateSystem>().As<IGameStateSystem>();
}

void GameStateSystemModuleInstaller::InstallBindings(Container& container) {
    GameStateSystemDomainInstaller().InstallBindings(container);
    GameStateSystemServicesInstaller().InstallBindings(container);
    GameStateSystemUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
