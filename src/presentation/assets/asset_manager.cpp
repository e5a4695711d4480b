/*
 * Links the resource providers into one chain and binds the manager that fronts it. Requests enter
 * at the bundle provider, while sprites asked for by atlas go straight to the atlas provider.
 */
#include "presentation/assets/asset_manager.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/ui/sprite.h"
#include "kernel/bus/message_bus.h"
#include "model/game_static_model.h"
#include "presentation/assets/atlases.h"

namespace Velkaro::Core {

namespace {

void ReportMissingAtlas() {
    Log::Error("#AssetManager# Atlas is not created!");
}

} // namespace

AssetManager::AssetManager(IMessageBus& bus, IGameStaticModel& staticModel, const CustomAtlasSettings& settings)
    : _bundleProvider(bus, staticModel), _newSystemAtlasProvider(settings.atlases.buildAtlases) {
    // Runs before the chain is linked below, and the results are not kept here.
    for (const std::string& name : settings.atlases.bundleAtlasesNames)
        _bundleProvider.ProvideResourceByName<SpriteAtlas>(name);

    _bundleProvider.SetNextProvider(_newSystemAtlasProvider);
    // Asks the content folder directly, since the atlas provider can only be built once its atlas
    // is loaded. Without that atlas the chain leaves this link out and goes on to the content
    // folder.
    if (Atlas* atlas = _resourcesProvider.ProvideResourceByName<Atlas>("SpriteAtlas")) {
        _newSystemAtlasProvider.SetNextProvider(_atlasProvider.emplace(*atlas));
        _atlasProvider->SetNextProvider(_resourcesProvider);
    } else {
        _newSystemAtlasProvider.SetNextProvider(_resourcesProvider);
        ReportMissingAtlas();
    }
}

std::shared_ptr<Sprite> AssetManager::ProvideSpriteFromAtlasByName(const std::string& name) {
    if (_atlasProvider)
        return _atlasProvider->ProvideResourceByName<Sprite>(name);
    ReportMissingAtlas();
    return nullptr;
}

void DIBundleInstaller::Describe(Type<DIBundleInstaller>& type) {
    type.Field<&DIBundleInstaller::_atlasSettings>("atlasSettings");
}

void DIBundleInstaller::InstallBindings(Container& container) {
    // The factory below resolves these settings from the container.
    container.BindInstance(_atlasSettings);
    container
        .BindFrom<AssetManager>([](Container& from) {
            return std::make_shared<AssetManager>(from.Resolve<IMessageBus>(), from.Resolve<IGameStaticModel>(),
                                                  from.Resolve<CustomAtlasSettings>());
        })
        .As<IAssetProvider, IProvideFromAtlas>()
        .Eager();
}

} // namespace Velkaro::Core
