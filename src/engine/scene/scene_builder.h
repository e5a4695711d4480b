#pragma once

#include "engine/core/ref.h"
#include "engine/reflect/reader.h"

#include <map>
#include <unordered_map>

namespace Velkaro::Engine {

/// Follows the paths that a file holds; see docs/content/scenes.md.
class PathResolver final : public References {
public:
    /// Without an object to start from, only templates can be named. "/" leads to `fileRoot`, or else to the scene.
    explicit PathResolver(SceneObject* from = nullptr, SceneObject* fileRoot = nullptr)
        : _from(from), _fileRoot(fileRoot) {}

    Object& FindObject(std::string_view path, ObjectFilter fits, const std::type_info& wanted) override;

private:
    SceneObject* Follow(std::string_view path) const;

    SceneObject* _from;
    SceneObject* _fileRoot;
};

/// Makes objects from a file or from other objects. They stay asleep: no hook runs until the caller wakes their root.
/// All objects and components are made before any member is read, so a path may lead anywhere.
class SceneBuilder {
public:
    explicit SceneBuilder(Scene& scene) : _scene(scene) {}

    void BuildScene(const std::string& file);
    /// Gives the project's list of scenes.
    std::vector<std::string> BuildProject(const std::string& file);

    /// A template is built in two steps, between which the caller can make it known.
    SceneObject& PlaceTemplate(const std::string& file);
    void ReadMembers();

    /// The copy's root is named as the original, followed by `suffix`.
    SceneObject& Copy(const SceneObject& original, SceneObject* parent, std::string_view suffix = {});

private:
    /// Where a description is written. `root` is null in a scene, and for a template's root until that exists.
    struct Origin {
        const std::string* file;
        SceneObject* root;
        bool isTemplate;
    };

    /// What one file says of a component; a template's comes before those of the files that place it.
    struct Layer {
        const Json* members;
        Origin origin;
    };

    struct Described {
        Ref<Component> component;
        /// What follows "#" in its key.
        std::string ordinal;
        std::vector<Layer> layers;
    };

    struct Document {
        const std::string* file;
        const Json* content;
    };

    Document Parse(const std::string& file);
    void PlaceAll(const Json& descriptions, SceneObject* parent, const Origin& origin);
    SceneObject& Place(const Json& description, SceneObject* parent, Origin origin, const TypeInfo* transformType);
    SceneObject& PlaceFile(const std::string& file, SceneObject* parent, const TypeInfo* transformType);
    void Apply(const Json& description, SceneObject& object, const Origin& origin);
    void ApplyComponent(const Json::Member& entry, SceneObject& object, const Origin& origin);
    void Drop(const Json& keys, SceneObject& object);
    Described* FindDescribed(const SceneObject& object, std::string_view key);
    void ReadMembers(const Described& described);

    /// Each original with its copy, in the order they were made.
    using Copies = std::vector<std::pair<const Object*, Object*>>;
    SceneObject& CopyStructure(const SceneObject& original, SceneObject* parent, const SceneObject* skipped,
                               Copies& copies, std::string name);

    Scene& _scene;
    std::map<std::string, Json> _documents;
    std::vector<std::string> _openTemplates;
    std::vector<Described> _described;
    std::unordered_map<const Component*, std::size_t> _describedIndex;
};

} // namespace Velkaro::Engine
