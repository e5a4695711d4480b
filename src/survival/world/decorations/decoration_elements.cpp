/*
 * Builds decorations from the records of a level file and turns them back into records.
 * DecorationsWorldLayer::Deserialize() splits each record's transform, finds a template by name in
 * DecorationsSettings and places a copy; Serialize() goes the other way from the layer's entries.
 * The settings keep a lookup by name that is built at the first request and dropped when the
 * templates are replaced.
 */
#include "survival/world/decorations/decoration_elements.h"

#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"

namespace Velkaro::Drovane {

void SplitTransform(const WorldSerializationModel& record, Vec3& position, Vec3& scale, Quat& rotation) {
    // Throws before any output is written, so the caller's values stay as they were.
    if (!record.transform)
        throw Error("a record of the level map has no \"transform\"");
    const TransformData& transform = *record.transform;
    position = Vec3(transform.position.x, transform.position.y, transform.position.z);
    scale = Vec3(transform.scale.x, transform.scale.y, transform.scale.z);
    // Quat takes w first while the record lists x, y, z, w: a rotation of x 0, y 1, z 0, w 0
    // becomes Quat(0, 0, 1, 0). ToTransformData() turns the order back.
    rotation = Quat(transform.rotation.w, transform.rotation.x, transform.rotation.y, transform.rotation.z);
}

TransformData ToTransformData(const Vec3& position, const Vec3& scale, const Quat& rotation) {
    return {.position = {position.x, position.y, position.z},
            .scale = {scale.x, scale.y, scale.z},
            .rotation = {rotation.x, rotation.y, rotation.z, rotation.w}};
}

void DecorationWorldElement::Describe(Engine::Type<DecorationWorldElement>& type) {
    type.Base<WorldElement<eDecorationType>>();
    type.Field<&DecorationWorldElement::_type>("_type");
    type.Field<&DecorationWorldElement::_collider>("_collider");
}

void DecorationsWorldLayer::Describe(Engine::Type<DecorationsWorldLayer>& type) {
    type.Base<WorldLayer<eDecorationType, DecorationWorldElement, DecorationSerializationModel>>();
}

void DecorationsWorldLayer::Add(const DecorationWorldElement& original, const Vec3& position, const Vec3& scale,
                                const Quat& rotation) {
    AddInternal(original, position, scale, rotation);
}

void DecorationsWorldLayer::AddInternal(const DecorationWorldElement& original, const Vec3& position, const Vec3& scale,
                                        const Quat& rotation) {
    SceneObject& copy = Engine::Instantiate(original.Owner(), &Owner(), Engine::Keep::WorldPose);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    copy.GetTransform().SetLocalScale(scale);
    // Registered last, once the copy stands in its final pose.
    AddToData(copy.GetComponent<DecorationWorldElement>());
}

void DecorationsWorldLayer::Remove(const Vec3& position) {
    const ElementData* found = FindElement(position);
    if (!found)
        return;
    // The pointer found lies inside _data, so its distance from the start is the index, which
    // gives erase() the iterator it needs.
    _data.erase(_data.begin() + (found - _data.data()));
}

void DecorationsWorldLayer::Deserialize(const std::optional<std::vector<DecorationSerializationModel>>& models) {
    // A missing list is logged, while an empty one passes silently and adds nothing.
    if (!models) {
        Log::Error("No Decorations found in serialized json level.");
        return;
    }
    const std::shared_ptr<DecorationsSettings> settings = DecorationsSettings::GetSettings();
    for (const DecorationSerializationModel& record : *models) {
        Vec3 position, scale;
        Quat rotation;
        // Done before the template lookup: a record without a transform stops the loading even if
        // its name is unknown, and decorations added before it stay.
        SplitTransform(record, position, scale, rotation);
        if (DecorationWorldElement* original = settings ? settings->GetTemplateWithName(record.name) : nullptr)
            Add(*original, position, scale, rotation);
    }
}

std::vector<DecorationSerializationModel> DecorationsWorldLayer::Serialize() {
    std::vector<DecorationSerializationModel> records;
    for (const ElementData& data : _data) {
        // Entries whose element is gone leave no record.
        if (!data.element)
            continue;
        DecorationSerializationModel record;
        record.transform = ToTransformData(data.position(), data.scale(), data.rotation());
        // The same name that Deserialize() looks up in the settings when the record is read back.
        record.name = data.element->Type();
        records.push_back(std::move(record));
    }
    return records;
}

void DecorationsSettings::Describe(Engine::Type<DecorationsSettings>& type) {
    type.Field<&DecorationsSettings::_assetsPath>("_assetsPath");
    type.Field<&DecorationsSettings::_decorations>("_decorations");
}

DecorationWorldElement* DecorationsSettings::GetTemplateWithName(const std::string& name) {
    if (!_cacheByName)
        Rebuild();
    const auto found = _cacheByName->find(name);
    if (found == _cacheByName->end()) {
        Log::Error("No decoration with name '{}' found in DecorationsSettings", name);
        return nullptr;
    }
    return found->second;
}

void DecorationsSettings::Rebuild() {
    // Creates an empty map even when there are no templates, so the next lookup does not build
    // again.
    _cacheByName.emplace();
    _cacheByName->reserve(_decorations.size());
    for (const Ref<DecorationWorldElement>& decoration : _decorations) {
        if (!decoration) {
            Log::Error("Null decoration found in DecorationsSettings ({})", Path());
            continue;
        }
        // Of two templates with one name the first stays, since emplace() does not overwrite. The
        // map holds plain pointers, so the templates have to outlive it.
        _cacheByName->emplace(decoration->Type(), decoration.Get());
    }
}

} // namespace Velkaro::Drovane
