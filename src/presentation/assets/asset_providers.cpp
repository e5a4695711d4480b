/*
 * Answers a request for a resource by name through a chain of providers: a link looks in its own
 * store and, on a miss, hands the request to the next one, until an empty resource ends the chain.
 * The bundle link also counts the assets it has given out per open bundle; Provide raises that
 * count, UnloadResource lowers it, and the bundle is let go at zero. Names requested until the end
 * of the scene are queued and go through the same UnloadResource when ExitSceneEvent arrives.
 */
#include "presentation/assets/asset_providers.h"

#include "engine/text/strings.h"
#include "engine/ui/sprite.h"
#include "kernel/bus/message_bus.h"
#include "model/game_static_model.h"
#include "presentation/assets/atlases.h"
#include "presentation/assets/bundle_records.h"

namespace Velkaro::Core {

namespace {

constexpr float BundleTimeoutSeconds = 10;

} // namespace

ProvidedResource AssetProvider::Provide(const ResourceRequest& request) {
    return _nextProvider ? _nextProvider->Provide(request) : ProvidedResource();
}

bool AssetProvider::UnloadResource(std::string_view name) {
    return _nextProvider && _nextProvider->UnloadResource(name);
}

FromBundleProvider::FromBundleProvider(IMessageBus& bus, IGameStaticModel& gameModel) : _gameModel(gameModel) {
    bus.Subscribe<ExitSceneEvent>({this, &FromBundleProvider::OnExitScene});
}

ProvidedResource FromBundleProvider::Provide(const ResourceRequest& request) {
    const std::string name = Strings::ToLower(request.name);
    ProvidedResource resource = TryResolveResource(name, request);
    if (!resource)
        return AssetProvider::Provide(request);
    // Queued once per provision, duplicates included: a template provided three times is released
    // three times on exit.
    if (request.cleanType == CleanType::ON_EXIT_SCENE)
        _toCleanOnExitSceneBundles.push_back(name);
    return resource;
}

bool FromBundleProvider::UnloadResource(std::string_view name) {
    std::string assetName = Strings::ToLower(name);
    // Lower-casing comes first because the marker is matched in lower case. "Slime_Blue(Clone)"
    // becomes "slime_blue"; without the marker, find gives npos and substr keeps the whole name.
    assetName = assetName.substr(0, assetName.find("(clone)"));
    const auto opened = _openedBundles.find(BundleRecords::BundleOf(assetName));
    if (opened == _openedBundles.end())
        return AssetProvider::UnloadResource(assetName);
    // With two assets counted, the first release leaves 1 and the bundle stays; the second reaches
    // 0 and drops the map's share of it.
    if (--opened->second.assetsCount <= 0)
        _openedBundles.erase(opened);
    return true;
}

ProvidedResource FromBundleProvider::TryResolveResource(const std::string& name, const ResourceRequest& request) {
    const std::string bundleId = BundleRecords::BundleOf(name);
    const BundleData* opened = FindValue(_openedBundles, bundleId);
    const std::shared_ptr<AssetBundle> bundle = opened ? opened->bundle : OpenBundle(bundleId);
    const std::optional<std::string> path = bundle ? bundle->Mount(name) : std::nullopt;
    ProvidedResource resource = path ? request.kind(*path) : ProvidedResource();
    // An open bundle counts the asset whatever closeBundle says, while a newly opened one enters
    // the map only when closeBundle is false. try_emplace leaves an existing entry alone, so a new
    // bundle goes from 0 to 1 and a known one just counts up. A failed load leaves no entry.
    if (resource && (opened || !request.closeBundle))
        ++_openedBundles.try_emplace(bundleId, bundle).first->second.assetsCount;
    return resource;
}

std::shared_ptr<AssetBundle> FromBundleProvider::OpenBundle(const std::string& bundleId) const {
    // An empty id means that no bundle is recorded for the asset; the null result lets Provide
    // fall through to the next link.
    const std::shared_ptr<BundleModel> model = bundleId.empty() ? nullptr : _gameModel.GetBundleModel(bundleId);
    const auto source = model ? BundleRecords::SourceOf(*model) : std::nullopt;
    return source ? BundleDownload::FetchNow(*source, BundleTimeoutSeconds) : nullptr;
}

void FromBundleProvider::OnExitScene(const ExitSceneEvent&) {
    // The list is moved out before the loop, so a name queued during the releases waits for the
    // next exit.
    for (const std::string& name : std::exchange(_toCleanOnExitSceneBundles, {}))
        UnloadResource(name);
}

ProvidedResource FromNewAtlasSystemProvider::Provide(const ResourceRequest& request) {
    for (const std::shared_ptr<SpriteAtlas>& atlas : _atlases)
        if (std::shared_ptr<Sprite> sprite = atlas->GetSprite(request.name))
            return {std::move(sprite), nullptr};
    return AssetProvider::Provide(request);
}

FromAtlasProvider::FromAtlasProvider(Atlas& atlas) : _atlas(&atlas) {
    // Fills the dictionary that GetSprite reads, so it has to run before the first Provide.
    atlas.Setup();
}

ProvidedResource FromAtlasProvider::Provide(const ResourceRequest& request) {
    if (std::shared_ptr<Sprite> sprite = _atlas->GetSprite(request.name))
        return {std::move(sprite), nullptr};
    return AssetProvider::Provide(request);
}

ProvidedResource FromResourcesFolderProvider::Provide(const ResourceRequest& request) {
    // The name keeps its case here, unlike in the bundle link.
    ProvidedResource resource = request.kind(request.name);
    return resource ? resource : AssetProvider::Provide(request);
}

} // namespace Velkaro::Core
