/*
 * Keeps the state of the game's start in one field and declares the installers that bind it. The
 * module installer runs the other three in turn, of which the domain one alone binds anything.
 */
#pragma once

#include "engine/scene/installer.h"
#include "survival/world/state/game_state.h"

namespace Velkaro::Drovane {

class GameStateSystem final : public IGameStateSystem {
public:
    // Writes the field directly, because `SetGameState` would refuse to leave `RUNTIME`.
    void Initialize() override { _state = EGameState::INITIALIZATION; }
    EGameState SetGameState(EGameState state) override;
    EGameState GetGameState() const override { return _state; }
    void Dispose() override {}

private:
    EGameState _state = EGameState::INITIALIZATION;
};

class GameStateSystemDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class GameStateSystemServicesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class GameStateSystemUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class GameStateSystemModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
