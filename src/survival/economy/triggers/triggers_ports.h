#pragma once

#include <memory>
#include <string>

namespace Velkaro::Engine {
class SceneObject;
class Sprite;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

/// The thing an interaction trigger works on: a body or a decoration of the map.
class ITriggerable {
public:
    virtual ~ITriggerable() = default;

    /// Matched by interaction goals.
    virtual const std::string& Name() const = 0;
    /// Localised.
    virtual std::string ActionText() const = 0;
    virtual std::shared_ptr<Engine::Sprite> ActionSprite() const = 0;
    /// The player's animator state while working.
    virtual std::string ActionAnimation() const = 0;
    /// What the player faces, and where collected resources fly to.
    virtual Engine::SceneObject& SceneObject() const = 0;
    /// Progress counts actions instead of time.
    virtual bool IsActionBasedProgress() const = 0;
    virtual unsigned ActionCountRequired() const = 0;
    virtual void Initialize() = 0;
    virtual void StartInteraction() = 0;
    virtual void CancelInteraction() = 0;
    virtual void FinishInteraction() = 0;
    /// From 0 to 1.
    virtual void OnInteractionProgresses(float progress) = 0;
    virtual void SetInteractable(bool on) = 0;
};

/// The interaction triggers of the level in play, which run on game time.
class ITriggersSystem {
public:
    virtual ~ITriggersSystem() = default;

    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    /// Every registered trigger again, so that those waiting on goals lock or unlock.
    virtual void RefreshTriggers() = 0;
};

} // namespace Velkaro::Drovane
