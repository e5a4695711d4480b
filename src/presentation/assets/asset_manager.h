#pragma once

#include "engine/scene/installer.h"
#include "presentation/assets/asset_providers.h"

namespace Velkaro::Core {

class CustomAtlasSettings;

/// Asks the downloaded bundles, the built-in atlases, the `Atlas` and the content folder, in that order.
class AssetManager final : public Object, public IAssetProvider, public IProvideFromAtlas {
public:
    AssetManager(IMessageBus& bus, IGameStaticModel& staticModel, const CustomAtlasSettings& settings);

    ProvidedResource Provide(const ResourceRequest& request) override { return _bundleProvider.Provide(request); }
    bool UnloadResource(std::string_view name) override { return _bundleProvider.UnloadResource(name); }
    std::shared_ptr<Sprite> ProvideSpriteFromAtlasByName(const std::string& name) override;

private:
    FromBundleProvider _bundleProvider;
    FromNewAtlasSystemProvider _newSystemAtlasProvider;
    std::optional<FromAtlasProvider> _atlasProvider;
    FromResourcesFolderProvider _resourcesProvider;
};

/// Binds the `AssetManager` and its atlas settings.
class DIBundleInstaller final : public Installer {
public:
    static void Describe(Type<DIBundleInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    std::shared_ptr<CustomAtlasSettings> _atlasSettings;
};

} // namespace Velkaro::Core
