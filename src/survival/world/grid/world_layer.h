#pragma once

#include "engine/core/log.h"
#include "engine/crypto/hashes.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "kernel/pools/global_pool_system.h"
#include "survival/world/grid/map_height.h"

#include <optional>
#include <string>
#include <vector>

namespace Velkaro::Engine {
class Texture;
}

namespace Velkaro::Drovane {

/// Something placed freely on a height.
class IWorldElement {
public:
    virtual ~IWorldElement() = default;

    /// The icon the authoring tools show instead of the default one.
    virtual Engine::Texture* OverrideSelectorTexture() const = 0;
    virtual SceneObject& GetSceneObject() const = 0;
    virtual const std::string& Name() const = 0;
};

/// An element of a world layer, known there by its id.
template <class T>
class WorldElement : public Component, public IWorldElement {
public:
    static void Describe(Engine::Type<WorldElement>& type) {
        type.template Field<&WorldElement::_overrideSelectorTexture>("_overrideSelectorTexture");
    }

    Engine::Texture* OverrideSelectorTexture() const override { return _overrideSelectorTexture.get(); }
    SceneObject& GetSceneObject() const override { return Owner(); }
    const std::string& Name() const override { return Component::Name(); }

    /// New whenever the element joins a layer.
    std::string id;

protected:
    std::shared_ptr<Engine::Texture> _overrideSelectorTexture;
};

/// The freely placed elements of one kind on a height, each with an entry, in order of addition.
template <class T, class R, class S>
class WorldLayer : public Component {
public:
    /// Bounds the squared distance of `FindElement`, which so reaches just under the square root of 3.
    static constexpr float DETECTION_RADIUS = 3;

    struct ElementData {
        std::string id;
        Ref<R> element;

        Vec3 position() const { return element->GetTransform().Position(); }
        Vec3 scale() const { return element->GetTransform().LocalScale(); }
        Quat rotation() const { return element->GetTransform().Rotation(); }
    };

    static void Describe(Engine::Type<WorldLayer>& type) { type.template InjectOptional<&WorldLayer::_pool>(); }

    const std::vector<ElementData>& Data() const { return _data; }
    MapHeight* GetMapHeight() {
        if (!_mapHeight)
            _mapHeight = Owner().template GetComponentInParent<MapHeight>();
        return _mapHeight.Get();
    }

    /// A missing element is logged and not added.
    void AddToData(R* element) {
        if (!element) {
            Log::Error("Error adding an element to WordLayer: {}.", "null");
            return;
        }
        element->id = Engine::NewUuid();
        _data.push_back({element->id, element});
    }
    const ElementData* FindData(std::string_view id) const {
        for (const ElementData& data : _data)
            if (data.id == id)
                return &data;
        return nullptr;
    }
    const ElementData* FindData(const R* element) const {
        for (const ElementData& data : _data)
            if (data.element.Get() == element)
                return &data;
        return nullptr;
    }
    void RemoveData(std::string_view id) {
        for (auto data = _data.begin(); data != _data.end(); ++data)
            if (data->id == id) {
                DespawnElement(data->element.Get());
                _data.erase(data);
                return;
            }
    }
    /// The nearest element whose squared distance is below `DETECTION_RADIUS`; the earlier one on a tie.
    const ElementData* FindElement(const Vec3& position) const {
        const ElementData* nearest = nullptr;
        float nearestDistance = 0;
        for (const ElementData& data : _data) {
            if (!data.element)
                continue;
            const Vec3 offset = data.position() - position;
            const float distance = glm::dot(offset, offset);
            if (distance < DETECTION_RADIUS && (!nearest || distance < nearestDistance)) {
                nearest = &data;
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    /// Forgets every entry. The elements stay in the scene, which takes them along when it unloads.
    void Clear() {
        for (const ElementData& data : _data)
            DespawnElement(data.element.Get());
        _data.clear();
        for (R* element : Owner().template GetComponentsInChildren<R>())
            DespawnElement(element);
    }

    /// The records of the level file.
    virtual std::vector<S> Serialize() = 0;
    virtual void Deserialize(const std::optional<std::vector<S>>& models) = 0;

protected:
    /// Levels are only ever read while playing.
    bool IsOnEditorTime() const { return false; }

    /// Asks the pool for an object under the element's id. Layer elements are no pool objects, so this finds none.
    void DespawnElement(R* element) {
        if (element && _pool)
            _pool->Despawn(element->id);
    }

    std::vector<ElementData> _data;
    Injected<Core::GlobalPoolSystem> _pool;

private:
    Ref<MapHeight> _mapHeight;
};

} // namespace Velkaro::Drovane
