/*
 * Wires the navigator, brain and animations of one villager together and passes the navigator's
 * reports on. Movement goes to the animations, and an arrival goes to the brain, which picks what
 * comes next. `Initialize` must run before any other call, as it looks up the three components.
 */
#include "city/simulation/villagers/villager_controller.h"

#include "city/simulation/villagers/villager_animations.h"
#include "city/simulation/villagers/villager_brain.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/pose.h"

namespace Velkaro::Kelm {

void VillagerController::Describe(Type<VillagerController>& type) {
    type.Field<&VillagerController::_templateFolderData>("templateFolderData");
    type.Field<&VillagerController::_maxAmountOfTemplates>("maxAmountOfTemplates");
}

void VillagerController::Initialize(std::string id) {
    _id = std::move(id);
    _navigator = GetComponent<VillagerNavigator>();
    _brain = GetComponent<VillagerBrain>();
    _animations = GetComponent<VillagerAnimations>();
    _animations->Initialize();
    _navigator->Initialize(*this);
    _brain->Initialize(*_navigator);
    // Comes after the animations are initialised, because that step unbinds the animator this one
    // binds.
    SpawnRandomView();
}

void VillagerController::Dispose() {
    if (_templateLoader)
        _templateLoader->Unload();
    // Cancelling reports a speed of 0 but no arrival, so the brain does not answer by starting
    // another walk.
    _navigator->CancelMove();
    _brain->Dispose();
    _animations->Dispose();
}

void VillagerController::OnMoving(float speed, const Vec3&) {
    _animations->SetSpeed(speed);
}

void VillagerController::OnArrived() {
    _brain->OnWalkCompleted();
    // The brain may already have begun a new walk above. The walk animation then returns with the
    // navigator's next tick.
    _animations->SetSpeed(0);
}

void VillagerController::SpawnRandomView() {
    // The loader outlives `Dispose`, so a villager that is initialised again reuses it.
    if (!_templateLoader)
        _templateLoader = std::make_unique<Core::TemplateCollectionLoader>(
            _templateFolderData.folderPath, _templateFolderData.templatesPrefix, &Owner());
    const Ref<SceneObject> view =
        _templateLoader->Load(fmt::format("{:02}", Random().Range(1, _maxAmountOfTemplates + 1)));
    if (!view)
        return;
    SetLocalPositionOf(view->GetTransform(), Vec3(0));
    _animations->BindAnimator(view->GetComponentInChildren<Animator>());
}

} // namespace Velkaro::Kelm
