/*
 * Passes animation requests on to the bound animator. Each request checks for one first, because a
 * villager can walk before its look is loaded or without any look; such requests are dropped, not
 * stored.
 */
#include "city/simulation/villagers/villager_animations.h"

#include "engine/animation/animator.h"

namespace Velkaro::Kelm {

void VillagerAnimations::BindAnimator(Animator* animator) {
    _animator = animator;
}

void VillagerAnimations::SetBool(std::string_view id, bool value) {
    if (_animator)
        _animator->SetBool(id, value);
}

void VillagerAnimations::SetTrigger(std::string_view id) {
    if (_animator)
        _animator->SetTrigger(id);
}

void VillagerAnimations::SetAnimatorState(std::string_view state) {
    if (_animator)
        _animator->Play(state);
}

} // namespace Velkaro::Kelm
