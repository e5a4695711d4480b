/*
 * Runs scenery that can be interacted with: a look before, a look after, feedback on the way and a
 * highlight material. The base class saves the materials and hides the later look in Initialize(),
 * and FinishInteraction() calls the OnInteractionFinishes() hook before it swaps the looks. Loot
 * uses the hook to switch off its collider, a bridge to open the terrain tiles below it, and both
 * then have pathfinding scan again. A turret instead finds its behaviour in Initialize() and
 * disposes of it when disabled.
 */
#include "survival/world/decorations/triggerable_decorations.h"

#include "engine/animation/feedback_player.h"
#include "engine/container/container.h"
#include "engine/localization/localization.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/square_grid.h"
#include "engine/ui/sprite.h"
#include "survival/characters/turrets/turrets.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/terrain/terrain_layer.h"

namespace Velkaro::Drovane {
namespace {

// Lets a decoration leave a feedback unset; the interaction goes on without it.
void Play(const Ref<Engine::FeedbackPlayer>& feedback) {
    if (feedback)
        feedback->Play();
}

void Show(const Ref<SceneObject>& visual, bool shown) {
    if (visual)
        visual->SetActive(shown);
}

} // namespace

void TriggerableDecorationWorldElement::Describe(Engine::Type<TriggerableDecorationWorldElement>& type) {
    using T = TriggerableDecorationWorldElement;
    type.Base<DecorationWorldElement>();
    type.Field<&T::_isActionBasedProgress>("_isActionBasedProgress");
    type.Field<&T::_actionsCountRequired>("_actionsCountRequired");
    type.Field<&T::_actionTextKey>("_actionTextKey");
    type.Field<&T::_actionSprite>("_actionSprite");
    type.Field<&T::_actionAnimation>("_actionAnimation");
    type.Field<&T::preInteractionVisual>("preInteractionVisual");
    type.Field<&T::postInteractionVisual>("postInteractionVisual");
    type.Field<&T::_interactableMaterial>("_interactableMaterial");
    type.Field<&T::_interactableRenderers>("_interactableRenderers");
    type.Field<&T::_interactionStartedFeedback>("_interactionStartedFeedback");
    type.Field<&T::_interactionCanceledFeedback>("_interactionCanceledFeedback");
    type.Field<&T::_interactionProgressedFeedback>("_interactionProgressedFeedback");
    type.Field<&T::_interactionFinishedFeedback>("_interactionFinishedFeedback");
}

std::string TriggerableDecorationWorldElement::ActionText() const {
    return Engine::Localization::Get(_actionTextKey, "UI");
}

std::string TriggerableDecorationWorldElement::ActionAnimation() const {
    return _actionAnimation.empty() ? std::string(DEFAULT_ACTION_ANIMATION) : _actionAnimation;
}

void TriggerableDecorationWorldElement::Initialize() {
    // One slot per renderer, at the same index, null where the renderer is missing. Call this
    // while the renderers wear their ordinary materials, since what is read here is what
    // SetInteractable(false) puts back.
    _previousInteractableMaterial.assign(_interactableRenderers.size(), nullptr);
    for (std::size_t i = 0; i < _interactableRenderers.size(); ++i)
        if (_interactableRenderers[i])
            _previousInteractableMaterial[i] = _interactableRenderers[i]->GetMaterial();
    Show(preInteractionVisual, true);
    Show(postInteractionVisual, false);
}

void TriggerableDecorationWorldElement::StartInteraction() {
    Play(_interactionStartedFeedback);
}

void TriggerableDecorationWorldElement::CancelInteraction() {
    Play(_interactionCanceledFeedback);
}

void TriggerableDecorationWorldElement::FinishInteraction() {
    Play(_interactionFinishedFeedback);
    // The hook runs before the looks are swapped, so an override that searches the later look must
    // include inactive objects.
    OnInteractionFinishes();
    Show(preInteractionVisual, false);
    Show(postInteractionVisual, true);
}

void TriggerableDecorationWorldElement::OnInteractionProgresses(float) {
    // The progress value is not used here: the feedback plays on each call, however small the
    // step.
    Play(_interactionProgressedFeedback);
}

void TriggerableDecorationWorldElement::SetInteractable(bool on) {
    // Without a highlight material nothing gets replaced, so there is nothing to restore either.
    if (!_interactableMaterial)
        return;
    // The size test covers a call made before Initialize() has filled the saved list: the renderer
    // is then given null.
    for (std::size_t i = 0; i < _interactableRenderers.size(); ++i)
        if (_interactableRenderers[i])
            _interactableRenderers[i]->SetMaterial(
                on ? _interactableMaterial
                   : (i < _previousInteractableMaterial.size() ? _previousInteractableMaterial[i] : nullptr));
}

void LootTriggerableDecorationWorldElement::Describe(Engine::Type<LootTriggerableDecorationWorldElement>& type) {
    type.Base<TriggerableDecorationWorldElement>();
    type.InjectOptional<&LootTriggerableDecorationWorldElement::_pathfinding>();
}

void LootTriggerableDecorationWorldElement::OnInteractionFinishes() {
    if (!_collider)
        return;
    // Switched off before the scan, so that the scan no longer meets it. Without a collider
    // nothing has changed for pathfinding, and the method has already returned.
    _collider->SetEnabled(false);
    if (_pathfinding)
        _pathfinding->Scan();
}

void TurretTriggerableDecorationWorldElement::Describe(Engine::Type<TurretTriggerableDecorationWorldElement>& type) {
    type.Base<TriggerableDecorationWorldElement>();
    type.InjectOptional<&TurretTriggerableDecorationWorldElement::_container>();
}

void TurretTriggerableDecorationWorldElement::Initialize() {
    // Hides the later look, which is why the search below includes inactive objects.
    TriggerableDecorationWorldElement::Initialize();
    // The turret waits hidden in the look after the work, ready from the start.
    if (!postInteractionVisual)
        return;
    // Has to come before the behaviour's Initialize(), which may need the injected members.
    if (_container)
        _container->InjectTree(*postInteractionVisual);
    _turretBehaviour = postInteractionVisual->GetComponentInChildren<TurretBehaviour>(Search::IncludeInactive);
    if (_turretBehaviour)
        _turretBehaviour->Initialize();
}

void TurretTriggerableDecorationWorldElement::OnDisable() {
    TriggerableDecorationWorldElement::OnDisable();
    if (_turretBehaviour)
        _turretBehaviour->Dispose();
    // Cleared so that a second disable does not dispose again; Initialize() has to find the
    // behaviour anew.
    _turretBehaviour = nullptr;
}

void BridgeTriggerableDecorationWorldElement::Describe(Engine::Type<BridgeTriggerableDecorationWorldElement>& type) {
    type.Base<TriggerableDecorationWorldElement>();
    type.InjectOptional<&BridgeTriggerableDecorationWorldElement::_pathfinding>();
}

void BridgeTriggerableDecorationWorldElement::OnInteractionFinishes() {
    // The heights of the loaded scenes are all tried, not just the bridge's own; one without
    // terrain or grid is skipped.
    for (MapHeight* height : MapHeight::InLoadedScenes()) {
        TerrainLayer* terrain = height->GetTerrainLayer();
        if (!terrain || !height->Grid())
            continue;
        std::vector<Vec3Int> cells =
            GridService::GetCellsOcuppiedByElement(*height->Grid(), static_cast<const IWorldElement&>(*this));
        // A freely placed bridge covers no cells of its own, and the water under it would go on stopping whoever
        // walks: the tiles whose middle lies under the mended deck let them across.
        const std::vector<Vec3Int> underDeck = CellsUnderDeck(*height->Grid());
        cells.insert(cells.end(), underDeck.begin(), underDeck.end());
        // A cell can be in both lists, and its tile then gets the same call twice. Cells without a
        // tile are passed over.
        for (const Vec3Int& cell : cells)
            if (TerrainTile* tile = terrain->FindElement(cell))
                tile->ToggleCollider(false);
    }
}

std::vector<Vec3Int> BridgeTriggerableDecorationWorldElement::CellsUnderDeck(const Engine::SquareGrid& grid) const {
    if (!postInteractionVisual)
        return {};
    // Two opposite corners per renderer are enough, since the boxes are aligned to the axes and
    // just their joint extent is wanted.
    std::vector<Vec3> corners;
    for (const Engine::MeshRenderer* renderer :
         postInteractionVisual->GetComponentsInChildren<Engine::MeshRenderer>(Search::IncludeInactive)) {
        const Bounds bounds = renderer->WorldBounds();
        corners.push_back(bounds.Min());
        corners.push_back(bounds.Max());
    }
    if (corners.empty())
        return {};
    const Bounds deck = Bounds::Around(corners);
    // On the level of the bridge itself, whatever its posts reach below.
    const float level = GetTransform().Position().y;
    const Vec3Int first = grid.WorldToCell(Vec3(deck.Min().x, level, deck.Min().z));
    const Vec3Int last = grid.WorldToCell(Vec3(deck.Max().x, level, deck.Max().z));
    // The grid's second cell axis runs along the world's z, so half.y is added to z below.
    const Vec3 half = grid.CellSize() / 2.0f;
    std::vector<Vec3Int> cells;
    for (int x = first.x; x <= last.x; ++x)
        for (int y = first.y; y <= last.y; ++y) {
            // With cells of size 1 starting at whole numbers and a deck from x 0.6 to 3.4, cells 0
            // to 3 are tried; the middles 0.5 and 3.5 fall outside, which leaves cells 1 and 2.
            const Vec3 middle = grid.CellToWorld(Vec3Int(x, y, first.z)) + Vec3(half.x, 0, half.y);
            if (middle.x >= deck.Min().x && middle.x <= deck.Max().x && middle.z >= deck.Min().z &&
                middle.z <= deck.Max().z)
                cells.emplace_back(x, y, first.z);
        }
    return cells;
}

void BridgeTriggerableDecorationWorldElement::FinishInteraction() {
    // The scan waits until the base class is done: by then the hook has dealt with the tiles'
    // colliders and the mended look is active, so the scan meets the finished state.
    TriggerableDecorationWorldElement::FinishInteraction();
    if (_pathfinding)
        _pathfinding->Scan();
}

} // namespace Velkaro::Drovane
