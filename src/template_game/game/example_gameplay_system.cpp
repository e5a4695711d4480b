/*
 * Runs the example game: TaskStartExmapleGameplay initializes the system and then resumes it,
 * after which each update hands the frame time to the menus until Pause is called.
 */
#include "template_game/game/example_gameplay_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "model/game_dynamic_model.h"
#include "presentation/ui/ui_system.h"
#include "systems/buildings/building_system.h"

namespace Velkaro::TemplateGame {

void ExampleGameplaySystem::Describe(Type<ExampleGameplaySystem>& type) {
    type.Field<&ExampleGameplaySystem::_uiSystem>("uiSystem");
    type.Inject<&ExampleGameplaySystem::_gameDynamicModel>();
    type.Inject<&ExampleGameplaySystem::_buildingSystem>();
}

// Sets things up without starting play; ticking waits for Resume.
void ExampleGameplaySystem::Initialize() {
    _buildingSystem->Init();
    _uiSystem->Initialize();
    _isInitialized = true;
    Log::Message("MESSAGE: {}",
                 _gameDynamicModel->GetVariableString("welcome_msg", "No message delivered from server"));
}

// Time that passes during a pause is dropped, not saved up, so the menus get no catch-up tick
// after Resume.
void ExampleGameplaySystem::Tick(float deltaTime) {
    if (_isPlaying)
        _uiSystem->Tick(deltaTime);
}

void ExampleGameplaySystem::OnUpdate() {
    Tick(Time::Delta());
}

void TaskStartExmapleGameplay::Describe(Type<TaskStartExmapleGameplay>& type) {
    type.Base<Core::Task>();
    type.Field<&TaskStartExmapleGameplay::_gameplaySystem>("gameplaySystem");
}

void TaskStartExmapleGameplay::DoStart() {
    // Initialize comes before Resume, so that no tick reaches the menus before they are set up.
    _gameplaySystem->Initialize();
    _gameplaySystem->Resume();
    Complete();
}

} // namespace Velkaro::TemplateGame
