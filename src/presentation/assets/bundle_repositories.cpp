/*
 * Downloads bundles for callers that read them directly, and keeps them by name. The task from
 * InitializeRepositoryTask has to run to success before a repository yields assets; until then,
 * and for unknown names, lookups give empty results. Loading goes through Mount, which turns an
 * asset name into a path for the loader of the requested kind.
 */
#include "presentation/assets/bundle_repositories.h"

#include "engine/core/error.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace Velkaro::Core {

std::shared_ptr<MicroTask> BundleRepository::InitializeRepositoryTask() {
    // shared_from_this needs a repository that a shared_ptr already owns. The bound pointer keeps
    // it alive for the task, even if UnloadRepository forgets it meanwhile.
    return MicroTaskFactory::CreateRoutineMicroTask(*_config.host, std::bind_front(&DownloadBundle, shared_from_this()),
                                                    _config.taskOnError);
}

Routine BundleRepository::DownloadBundle(std::shared_ptr<BundleRepository> self, MicroTask::ErrorAction onError) {
    const RepositoryConfig& config = self->_config;
    // The download sits in the member rather than in a local so that Progress can read it while
    // the routine is suspended.
    BundleDownload& download = self->_download.emplace(BundleDownload::Source{config.url, config.hash, config.crc});
    co_await download;
    self->_assetBundle = download.Bundle();
    self->_initialized = self->_assetBundle != nullptr;
    // The text is copied before the reset, which destroys the object that `download` refers to.
    // From then on Progress gives 0 again.
    const std::string error = download.ErrorText();
    self->_download.reset();
    if (!self->_initialized)
        onError(Error("WWW download had an error:{} (url:{})", error, config.url));
}

std::vector<std::string> BundleRepository::GetAssetNames() const {
    return _assetBundle ? _assetBundle->AssetNames() : std::vector<std::string>();
}

ProvidedResource BundleRepository::Load(std::string_view name, ResourceKind kind) const {
    const std::optional<std::string> path = _assetBundle ? _assetBundle->Mount(name) : std::nullopt;
    return path ? kind(*path) : ProvidedResource();
}

std::vector<ProvidedResource> BundleRepository::LoadAll(ResourceKind kind) const {
    std::vector<ProvidedResource> resources;
    for (const std::filesystem::path path : GetAssetNames()) {
        try {
            // AssetNames gives paths, while Load wants the bare name, hence the stem. A name that
            // does not mount adds an empty resource.
            resources.push_back(Load(path.stem().string(), kind));
        } catch (const ParseError&) {
            // Several kinds share an extension, and only reading a file tells that it is of another one.
        }
    }
    return resources;
}

std::shared_ptr<BundleRepository> BundleRepositories::CreateNewBundleRepositoryWithConfig(RepositoryConfig config) {
    const auto repository = std::make_shared<BundleRepository>(std::move(config));
    // When the name is taken, the earlier repository stays in place and the new one is discarded.
    return _bundles.try_emplace(repository->Name(), repository).second ? repository : nullptr;
}

bool BundleRepositories::IsRepositoryInitializated(const std::string& name) const {
    return !name.empty() && Find(name).Initialized();
}

void BundleRepositories::FreeBundleResourcesByName(const std::string& bundleName) {
    if (const std::shared_ptr<BundleRepository> repository = ValueOr(_bundles, bundleName))
        repository->FreeResources();
}

void BundleRepositories::FreeBundlesResources() {
    for (const auto& [name, repository] : _bundles)
        repository->FreeResources();
}

const BundleRepository& BundleRepositories::Find(const std::string& name) const {
    // One shared repository without a bundle stands in for unknown names, so callers can chain on
    // the result without a null check. It is const, so no caller can start a download on it.
    static const BundleRepository empty({});
    const auto found = _bundles.find(name);
    return found == _bundles.end() ? empty : *found->second;
}

} // namespace Velkaro::Core
