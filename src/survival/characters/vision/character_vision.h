#pragma once

#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"

#include <array>
#include <vector>

namespace Velkaro::Engine {
class Camera;
class Collider;
class MeshRenderer;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

/// The sight of a character or a turret: what lies within range and angle with nothing in between, nearest first.
/// It refreshes by itself at a period drawn at each enabling, so that many do not refresh in one frame.
class CharacterVision : public Component {
public:
    static constexpr int MAX_HITS = 10;

    static void Describe(Type<CharacterVision>& type);

    SceneEvent<Engine::SceneObject&>& OnObjectEntersVision() { return _onObjectEntersVision; }
    SceneEvent<Engine::SceneObject&>& OnObjectLeavesVision() { return _onObjectLeavesVision; }
    const std::vector<Ref<Engine::SceneObject>>& ObjectsInVision() const { return _objectsInVision; }
    void SetObjectsInVision(std::vector<Ref<Engine::SceneObject>> objects) { _objectsInVision = std::move(objects); }
    /// The eye.
    Transform& Pivot() const;

    /// At most `MAX_HITS` colliders are looked at.
    void Refresh();
    bool IsOnVisionRange(const Engine::SceneObject& object) const;
    void RemoveFromVision(Engine::SceneObject& object);
    void AddToVision(Engine::SceneObject& object);
    /// From the component, not the pivot; objects that are gone leave without a word.
    void SortObjectsInListByDistance();
    void RefreshDisplay();
    void OnRangeChanged(float) { RefreshDisplay(); }
    static bool IsVisibleInCamera(const Engine::MeshRenderer* renderer, const Engine::Camera* camera);

    /// Measured on the ground.
    float Range = 5;
    /// Degrees, the whole width.
    float Angle = 90;
    /// Seen in every direction, through anything.
    float CloseRange = 1;
    bool LimitToRendererObjects = false;
    bool AutoRefresh = true;
    float MinRefreshDelay = 0.1f;
    float MaxRefreshDelay = 0.3f;
    LayerMask layerMask;
    LayerMask obstaclesLayerMask = LayerMask::Nothing();

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool Holds(const Engine::SceneObject& object) const;

    bool _useCustomPivot = false;
    Ref<Transform> _customPivot;
    bool _hasVisual = false;
    Ref<Engine::SceneObject> _display;
    float _scaleFactor = 1;
    SceneEvent<Engine::SceneObject&> _onObjectEntersVision;
    SceneEvent<Engine::SceneObject&> _onObjectLeavesVision;
    std::vector<Ref<Engine::SceneObject>> _objectsInVision;
    std::array<Engine::Collider*, MAX_HITS> _hitsCache{};
    std::vector<Ref<Engine::SceneObject>> _newObjectsCache;
    std::vector<Ref<Engine::SceneObject>> _lostObjectsCache;
    float _refreshDelay = 0;
    float _timeSinceLastRefresh = 0;
    Ref<Engine::Camera> _gameplayCamera;
};

} // namespace Velkaro::Drovane
