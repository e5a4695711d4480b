#pragma once

#include "survival/economy/triggers/triggers_ports.h"
#include "survival/world/decorations/decoration_elements.h"

namespace Velkaro::Engine {
class FeedbackPlayer;
class Material;
class MeshRenderer;
class SquareGrid;
class Sprite;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class ILevelsPathfindingService;
class TurretBehaviour;

/// A decoration that the player works on through an interaction trigger: it swaps its look when the work is done.
class TriggerableDecorationWorldElement : public DecorationWorldElement, public ITriggerable {
public:
    static constexpr std::string_view DEFAULT_ACTION_ANIMATION = "Search";

    static void Describe(Engine::Type<TriggerableDecorationWorldElement>& type);

    const std::string& Name() const override { return DecorationWorldElement::Name(); }
    std::string ActionText() const override;
    std::shared_ptr<Engine::Sprite> ActionSprite() const override { return _actionSprite; }
    std::string ActionAnimation() const override;
    Engine::SceneObject& SceneObject() const override { return Owner(); }
    bool IsActionBasedProgress() const override { return _isActionBasedProgress; }
    unsigned ActionCountRequired() const override { return static_cast<unsigned>(std::max(0, _actionsCountRequired)); }
    /// Remembers the renderers' materials and shows the look from before the work.
    void Initialize() override;
    void StartInteraction() override;
    void CancelInteraction() override;
    /// Plays its feedback, runs the variant's step, then shows the look from after the work.
    void FinishInteraction() override;
    void OnInteractionProgresses(float progress) override;
    /// Marks the decoration as workable, or gives back its own materials; nothing without a marking material.
    void SetInteractable(bool on) override;

protected:
    void OnCreate() override { Initialize(); }
    virtual void OnInteractionFinishes() {}

    bool _isActionBasedProgress = false;
    int _actionsCountRequired = 3;
    std::string _actionTextKey = "UI_ACTION_INTERACT";
    std::shared_ptr<Engine::Sprite> _actionSprite;
    std::string _actionAnimation = std::string(DEFAULT_ACTION_ANIMATION);
    Ref<Engine::SceneObject> preInteractionVisual;
    Ref<Engine::SceneObject> postInteractionVisual;
    std::shared_ptr<Engine::Material> _interactableMaterial;
    std::vector<Ref<Engine::MeshRenderer>> _interactableRenderers;
    Ref<Engine::FeedbackPlayer> _interactionStartedFeedback;
    Ref<Engine::FeedbackPlayer> _interactionCanceledFeedback;
    Ref<Engine::FeedbackPlayer> _interactionProgressedFeedback;
    Ref<Engine::FeedbackPlayer> _interactionFinishedFeedback;
    std::vector<std::shared_ptr<Engine::Material>> _previousInteractableMaterial;
};

/// A pile or crate to search; once searched, characters walk where it stood.
class LootTriggerableDecorationWorldElement final : public TriggerableDecorationWorldElement {
public:
    static void Describe(Engine::Type<LootTriggerableDecorationWorldElement>& type);

protected:
    void OnInteractionFinishes() override;

private:
    /// The cells of the grid whose middle the mended visual stands over.
    std::vector<Vec3Int> CellsUnderDeck(const Engine::SquareGrid& grid) const;

    Injected<ILevelsPathfindingService> _pathfinding;
};

/// A turret to build: the look after the work holds it.
class TurretTriggerableDecorationWorldElement final : public TriggerableDecorationWorldElement {
public:
    static void Describe(Engine::Type<TurretTriggerableDecorationWorldElement>& type);

    /// Also sets up the turret that waits hidden in the look after the work.
    void Initialize() override;

protected:
    void OnDisable() override;

private:
    Injected<Container> _container;
    Ref<TurretBehaviour> _turretBehaviour;
};

/// A bridge to repair; the paths are found again over the repaired bridge.
class BridgeTriggerableDecorationWorldElement final : public TriggerableDecorationWorldElement {
public:
    static void Describe(Engine::Type<BridgeTriggerableDecorationWorldElement>& type);

    /// The path graph is rescanned only once the repaired bridge is in place: before, it would keep the broken one.
    void FinishInteraction() override;

protected:
    /// Turns off the terrain colliders of the cells the bridge covers.
    void OnInteractionFinishes() override;

private:
    /// The cells of the grid whose middle the mended visual stands over.
    std::vector<Vec3Int> CellsUnderDeck(const Engine::SquareGrid& grid) const;

    Injected<ILevelsPathfindingService> _pathfinding;
};

} // namespace Velkaro::Drovane
