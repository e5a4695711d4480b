#pragma once

#include "survival/characters/brains/base_brain.h"

namespace Velkaro::Drovane {

class EscapeDetectionBehaviour;

/// Patrols, flees from the player when it sees the player or is hurt, never attacks, and stays where it fell.
class AnimalRabbitBrain final : public BaseBrain {
public:
    static void Describe(Type<AnimalRabbitBrain>& type);

    void OnStartEscapingPlayer();
    void OnFinishEscapingPlayer();
    /// Whether the framework's player brain is in its sight.
    bool IsPlayerOnVision() const;
    EscapeDetectionBehaviour* Escape() const { return _escapeBehaviour.get(); }

protected:
    void CreateBehaviours() override;
    void CreateStates() override;
    void DisposeBehaviours() override;
    void DisposeStates() override;
    void TickInternal(float deltaTime) override;
    void OnMovementStarted() override { BaseBrain::OnMovementStarted(); }
    void OnMovementFinished() override { BaseBrain::OnMovementFinished(); }

private:
    std::shared_ptr<EscapeDetectionBehaviour> _escapeBehaviour;
    Injected<ICharactersSystem> _charactersSystem;
};

} // namespace Velkaro::Drovane
