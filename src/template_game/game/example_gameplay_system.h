#pragma once

#include "engine/scene/component.h"
#include "kernel/tasks/task.h"
#include "model/fwd.h"
#include "presentation/fwd.h"
#include "systems/fwd.h"

namespace Velkaro::TemplateGame {

/// The example game's root: idle until its start task, then ticks the menus while it plays. Its start also readies
/// the rules that price buildings and chests.
class ExampleGameplaySystem final : public Component {
public:
    static void Describe(Type<ExampleGameplaySystem>& type);

    void Initialize();
    void Pause() { _isPlaying = false; }
    void Resume() { _isPlaying = true; }
    void Tick(float deltaTime);

    bool IsInitialized() const { return _isInitialized; }
    bool IsPlaying() const { return _isPlaying; }

private:
    void OnUpdate() override;

    Ref<Core::UISystem> _uiSystem;
    Injected<Core::IGameDynamicModel> _gameDynamicModel;
    Injected<Core::BuildingSystem> _buildingSystem;
    bool _isInitialized = false;
    bool _isPlaying = false;
};

/// Starts the example game.
class TaskStartExmapleGameplay final : public Core::Task {
public:
    static void Describe(Type<TaskStartExmapleGameplay>& type);

private:
    void DoStart() override;

    Ref<ExampleGameplaySystem> _gameplaySystem;
};

} // namespace Velkaro::TemplateGame
