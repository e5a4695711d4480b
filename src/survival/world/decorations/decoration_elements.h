#pragma once

#include "engine/core/enum.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/world/grid/world_layer.h"
#include "survival/world/map/level_map_file.h"

#include <unordered_map>

namespace Velkaro::Engine {
class BoxCollider;
}

namespace Velkaro::Drovane {

/// Types the decorations layer; decorations themselves are told apart by their template name.
VELKARO_ENUM(eDecorationType, Vegetation = 0, Rocks = 1, Debris = 2, DesertRocks = 3, DesertDebris = 4,
             DesertVegetation = 5, Loot = 100, Turret = 101, Bridge = 102, Flower = 200, Leave = 201, Plant = 202,
             Rock = 203, Bone = 204, Patch = 205, DesertPlant = 206, DesertRock = 207);

/// A piece of scenery placed from the level file.
class DecorationWorldElement : public WorldElement<eDecorationType> {
public:
    using eType = eDecorationType;

    static void Describe(Engine::Type<DecorationWorldElement>& type);

    /// The template's name: the key of the decoration settings and the "name" of the level file.
    const std::string& Type() const { return _type; }

protected:
    std::string _type;
    Ref<Engine::BoxCollider> _collider;
};

/// The decorations of a height.
class DecorationsWorldLayer final
    : public WorldLayer<eDecorationType, DecorationWorldElement, DecorationSerializationModel> {
public:
    static void Describe(Engine::Type<DecorationsWorldLayer>& type);

    /// A copy of the template under the layer, at the world pose; the scale is relative to the layer.
    void Add(const DecorationWorldElement& original, const Vec3& position, const Vec3& scale, const Quat& rotation);
    /// Forgets the entry nearest to the position; its object is the caller's.
    void Remove(const Vec3& position);
    bool IsSpaceAvailable(const Vec3&) const { return true; }
    /// None is logged. A name without a template is logged by the settings and skipped.
    void Deserialize(const std::optional<std::vector<DecorationSerializationModel>>& models) override;
    std::vector<DecorationSerializationModel> Serialize() override;

private:
    void AddInternal(const DecorationWorldElement& original, const Vec3& position, const Vec3& scale,
                     const Quat& rotation);
};

/// The decoration templates, by name.
class DecorationsSettings final : public Core::ProjectWideSettings<DecorationsSettings> {
public:
    static void Describe(Engine::Type<DecorationsSettings>& type);

    const std::vector<Ref<DecorationWorldElement>>& Decorations() const { return _decorations; }
    void SetDecorations(std::vector<Ref<DecorationWorldElement>> decorations) {
        _decorations = std::move(decorations);
        _cacheByName.reset();
    }
    /// The first template of that name; none, logged, for an unknown one.
    DecorationWorldElement* GetTemplateWithName(const std::string& name);
    void SetupFirstTime() override {}

private:
    void Rebuild();

    /// Where the templates are found when levels are authored.
    std::string _assetsPath;
    std::vector<Ref<DecorationWorldElement>> _decorations;
    std::optional<std::unordered_map<std::string, DecorationWorldElement*>> _cacheByName;
};

/// Splits a record's placement; a record without one cannot be built.
void SplitTransform(const WorldSerializationModel& record, Vec3& position, Vec3& scale, Quat& rotation);
TransformData ToTransformData(const Vec3& position, const Vec3& scale, const Quat& rotation);

} // namespace Velkaro::Drovane
