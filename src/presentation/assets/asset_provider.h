#pragma once

#include "engine/assets/assets.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Core {

/// Who releases the bundle that an asset came from: leaving the scene, or the caller with `UnloadResource`.
enum class CleanType { ON_EXIT_SCENE, MANUAL };

/// An asset or an object template, or neither.
struct ProvidedResource {
    explicit operator bool() const { return asset || objectTemplate; }

    /// An asset class gives a `shared_ptr`. `SceneObject` gives the template's root, a component class that of the
    /// root.
    template <class T>
    auto As() const {
        if constexpr (std::is_base_of_v<Asset, T>)
            return std::dynamic_pointer_cast<T>(asset);
        else if constexpr (std::is_same_v<T, SceneObject>)
            return objectTemplate.Get();
        else
            return objectTemplate ? objectTemplate->GetComponent<T>() : nullptr;
    }

    std::shared_ptr<Asset> asset;
    Ref<SceneObject> objectTemplate;
};

template <class T>
using ResourceOf = decltype(ProvidedResource().As<T>());

/// A kind of resource, as the way to load one from a content path.
using ResourceKind = ProvidedResource (*)(std::string_view path);

template <class T>
ProvidedResource LoadResource(std::string_view path) {
    if constexpr (std::is_base_of_v<Asset, T>)
        return {Assets::TryLoad<T>(path), nullptr};
    else
        return {nullptr, Assets::TryLoadTemplate(path)};
}

struct ResourceRequest {
    std::string name;
    ResourceKind kind;
    bool closeBundle;
    CleanType cleanType;
};

/// Finds an asset by name wherever it lives: in a downloaded bundle, an atlas, or the content folder.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    /// Null when there is none. `closeBundle` releases a bundle that was opened for this request at once.
    template <class T>
    auto ProvideResourceByName(std::string name, bool closeBundle = false, CleanType cleanType = CleanType::MANUAL) {
        return Provide({std::move(name), &LoadResource<T>, closeBundle, cleanType}).template As<T>();
    }

    virtual ProvidedResource Provide(const ResourceRequest& request) = 0;
    /// Gives up one use of the asset's bundle. False when no open bundle holds it.
    virtual bool UnloadResource(std::string_view name) = 0;
};

class IProvideFromAtlas {
public:
    virtual ~IProvideFromAtlas() = default;
    virtual std::shared_ptr<Sprite> ProvideSpriteFromAtlasByName(const std::string& name) = 0;
};

} // namespace Velkaro::Core
