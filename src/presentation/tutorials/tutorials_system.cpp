/*
 * Chooses which tutorial plays and moves on to the next when it ends. `Initialize` indexes the
 * scene's controllers by id; after `Enable`, an attempt first settles tutorials whose goal is
 * already reached, then starts the first one that is due. The active tutorial blocks further
 * attempts until `CompleteActiveTutorial` clears it, tells the listener and tries again.
 * Repository and listener are optional, so the code checks for both.
 */
#include "presentation/tutorials/tutorials_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "presentation/tutorials/tutorial_controller.h"
#include "presentation/tutorials/tutorial_progress.h"

namespace Velkaro::Core {

void TutorialsSystem::Describe(Type<TutorialsSystem>& type) {
    type.InjectOptional<&TutorialsSystem::_controllerRepository>();
    type.InjectOptional<&TutorialsSystem::_eventsListener>();
    type.Inject<&TutorialsSystem::_progressService>();
    type.Inject<&TutorialsSystem::_tutorialsSettingsRepository>();
}

void TutorialsSystem::Initialize() {
    _controllers.clear();
    if (!_controllerRepository)
        return;
    for (TutorialController* controller : _controllerRepository->GetTutorialControllers()) {
        controller->Initialize();
        // The first controller keeps a shared id; later ones are logged and cannot be started
        // through it.
        if (!_controllers.try_emplace(controller->Id(), controller).second)
            Log::Error("Duplicated tutorial name. {}", controller->Id());
    }
}

void TutorialsSystem::Dispose() {
    for (const auto& [id, controller] : _controllers)
        if (controller)
            controller->Dispose();
    _controllers.clear();
}

bool TutorialsSystem::TryStartTutorial(std::span<const std::string> tutorialIds) {
    // Stops at the first that starts: if A is completed and B starts, C is not tried.
    return std::ranges::any_of(tutorialIds, [this](const std::string& id) { return TryStartTutorial(id); });
}

bool TutorialsSystem::TryStartTutorial(const std::string& id) {
    if (!CanStartOne())
        return false;
    CompleteReachedTutorials();
    return StartIfDue(id);
}

bool TutorialsSystem::TryStartAnyTutorial() {
    if (!CanStartOne())
        return false;
    CompleteReachedTutorials();
    return std::ranges::any_of(_controllers, [this](const auto& entry) { return StartIfDue(entry.first); });
}

void TutorialsSystem::CompleteActiveTutorial() {
    TutorialController* finished = ActiveTutorial();
    if (!finished)
        return;
    finished->Complete();
    // Progress is recorded and the slot emptied before the next attempt, which would otherwise
    // find a tutorial running and refuse.
    _activeTutorial = nullptr;
    if (_eventsListener)
        _eventsListener->OnTutorialFinished(*finished);
    if (!TryStartAnyTutorial() && _eventsListener)
        _eventsListener->OnReturnToGameplay();
}

bool TutorialsSystem::CanStartOne() const {
    return _enabled && !IsAnyTutorialRunning() && !_tutorialsSettingsRepository->AreTutorialsDisabled();
}

void TutorialsSystem::CompleteReachedTutorials() {
    for (const auto& [id, controller] : _controllers) {
        if (controller->IsCompleted() || !controller->ShouldBeCompleted())
            continue;
        controller->Complete();
        if (_eventsListener)
            _eventsListener->OnTutorialAutocompleted(*controller);
    }
}

bool TutorialsSystem::StartIfDue(const std::string& id) {
    // Tested before the lookup, so a completed id without a controller is passed over quietly.
    if (_progressService->IsCompleted(id))
        return false;
    const Ref<TutorialController> tutorial = ValueOr(_controllers, id);
    if (!tutorial) {
        Log::Error("Trying to start tutorial with id: {}, but no tutorial was found with this name", id);
        return false;
    }
    if (!tutorial->ShouldStart())
        return false;
    // Set before the start, so a script that ends at once can already complete this tutorial.
    _activeTutorial = tutorial;
    if (_eventsListener)
        _eventsListener->OnTutorialStarted(*tutorial);
    tutorial->StartTutorial();
    return true;
}

} // namespace Velkaro::Core
