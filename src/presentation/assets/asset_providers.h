#pragma once

#include "presentation/assets/asset_provider.h"

#include <map>

namespace Velkaro::Engine {
class AssetBundle;
}

namespace Velkaro::Core {

class Atlas;
class IGameStaticModel;
class IMessageBus;
class SpriteAtlas;

/// The current scene is being left.
struct ExitSceneEvent {};

/// A link of a chain: it answers from its own store, or passes the request on.
class AssetProvider : public Object, public IAssetProvider {
public:
    void SetNextProvider(AssetProvider& next) { _nextProvider = &next; }

    ProvidedResource Provide(const ResourceRequest& request) override;
    bool UnloadResource(std::string_view name) override;

private:
    Ref<AssetProvider> _nextProvider;
};

/// Opens the downloaded bundle that holds an asset, and keeps it open for as long as any of its assets is in use.
class FromBundleProvider final : public AssetProvider {
public:
    FromBundleProvider(IMessageBus& bus, IGameStaticModel& gameModel);

    /// Blocks while a bundle that is not in the cache downloads.
    ProvidedResource Provide(const ResourceRequest& request) override;
    /// Also takes the name of a copy of a template.
    bool UnloadResource(std::string_view name) override;

private:
    struct BundleData {
        std::shared_ptr<AssetBundle> bundle;
        int assetsCount = 0;
    };

    ProvidedResource TryResolveResource(const std::string& name, const ResourceRequest& request);
    std::shared_ptr<AssetBundle> OpenBundle(const std::string& bundleId) const;
    void OnExitScene(const ExitSceneEvent&);

    IGameStaticModel& _gameModel;
    std::map<std::string, BundleData> _openedBundles;
    std::vector<std::string> _toCleanOnExitSceneBundles;
};

/// The first atlas that has a sprite of that name ends the search, whatever kind was asked for.
class FromNewAtlasSystemProvider final : public AssetProvider {
public:
    explicit FromNewAtlasSystemProvider(std::vector<std::shared_ptr<SpriteAtlas>> atlases)
        : _atlases(std::move(atlases)) {}

    ProvidedResource Provide(const ResourceRequest& request) override;

private:
    std::vector<std::shared_ptr<SpriteAtlas>> _atlases;
};

class FromAtlasProvider final : public AssetProvider {
public:
    explicit FromAtlasProvider(Atlas& atlas);

    ProvidedResource Provide(const ResourceRequest& request) override;

private:
    Ref<Atlas> _atlas;
};

/// Takes the name as a content path.
class FromResourcesFolderProvider final : public AssetProvider {
public:
    ProvidedResource Provide(const ResourceRequest& request) override;
};

} // namespace Velkaro::Core
