#pragma once

#include "engine/animation/fwd.h"
#include "engine/scene/component.h"

namespace Velkaro::Kelm {

/// Drives the animator of a villager's look, and does nothing while there is none.
class VillagerAnimations : public Component {
public:
    static constexpr std::string_view IDLE_BOOL = "Idle";
    static constexpr std::string_view WALK_BOOL = "Walk";
    static constexpr float MIN_WALK_SPEED = 0.05f;

    void Initialize() { BindAnimator(nullptr); }
    void Dispose() { BindAnimator(nullptr); }
    void BindAnimator(Animator* animator);

    void SetSpeed(float speed) { SetBool(WALK_BOOL, speed >= MIN_WALK_SPEED); }
    void SetIdle() { SetBool(IDLE_BOOL, true); }
    void SetBool(std::string_view id, bool value);
    void SetTrigger(std::string_view id);
    void SetAnimatorState(std::string_view state);

private:
    Ref<Animator> _animator;
};

} // namespace Velkaro::Kelm
