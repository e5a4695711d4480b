#pragma once

#include "engine/assets/asset_bundle.h"
#include "kernel/tasks/micro_task.h"
#include "presentation/assets/asset_provider.h"

namespace Velkaro::Core {

struct RepositoryConfig {
    /// Runs the download.
    Ref<Component> host;
    std::string bundleName;
    std::string url;
    std::string hash;
    std::uint32_t version = 0;
    std::uint32_t crc = 0;
    MicroTask::ErrorAction taskOnError = {};
};

/// One bundle that a caller downloads and reads directly.
class BundleRepository final : public std::enable_shared_from_this<BundleRepository> {
public:
    explicit BundleRepository(RepositoryConfig config) : _config(std::move(config)) {}

    /// The download, which begins when the task is run.
    std::shared_ptr<MicroTask> InitializeRepositoryTask();
    bool Initialized() const { return _initialized; }
    const std::string& Name() const { return _config.bundleName; }
    std::uint32_t Version() const { return _config.version; }
    /// 0 unless it is downloading.
    float Progress() const { return _download ? _download->Progress() : 0; }

    /// An object template; null when there is none of that name.
    SceneObject* GetResourceByName(std::string_view name) const { return GetResourceByType<SceneObject>(name); }

    template <class T>
    ResourceOf<T> GetResourceByType(std::string_view name) const {
        return Load(name, &LoadResource<T>).template As<T>();
    }

    /// For a component class, those on the roots of the bundle's templates.
    template <class T>
    std::vector<ResourceOf<T>> GetResourcesByType() const {
        std::vector<ResourceOf<T>> resources;
        for (const ProvidedResource& resource : LoadAll(&LoadResource<T>))
            if (ResourceOf<T> found = resource.As<T>())
                resources.push_back(std::move(found));
        return resources;
    }

    std::vector<std::string> GetAssetNames() const;
    /// Assets that have been taken stay usable.
    void FreeResources() { _assetBundle.reset(); }

private:
    static Routine DownloadBundle(std::shared_ptr<BundleRepository> self, MicroTask::ErrorAction onError);
    ProvidedResource Load(std::string_view name, ResourceKind kind) const;
    std::vector<ProvidedResource> LoadAll(ResourceKind kind) const;

    RepositoryConfig _config;
    std::optional<BundleDownload> _download;
    std::shared_ptr<AssetBundle> _assetBundle;
    bool _initialized = false;
};

/// Repositories by bundle name. One that is missing or not downloaded holds nothing.
class BundleRepositories {
public:
    /// Null when the name is taken.
    std::shared_ptr<BundleRepository> CreateNewBundleRepositoryWithConfig(RepositoryConfig config);
    bool IsRepositoryInitializated(const std::string& name) const;
    /// Forgets it, without freeing its bundle.
    bool UnloadRepository(const std::string& name) { return _bundles.erase(name) > 0; }
    float GetBundleProgress(const std::string& bundleName) const { return Find(bundleName).Progress(); }

    template <class T = SceneObject>
    ResourceOf<T> GetResourceFromBundle(const std::string& bundleName, std::string_view resourceName) const {
        return Find(bundleName).GetResourceByType<T>(resourceName);
    }

    template <class T>
    std::vector<ResourceOf<T>> GetResourcesFromBundle(const std::string& bundleName) const {
        return Find(bundleName).GetResourcesByType<T>();
    }

    template <class T>
    std::vector<SceneObject*> GetResourcesFromBundleWithComponent(const std::string& bundleName) const {
        std::vector<SceneObject*> templates = GetResourcesFromBundle<SceneObject>(bundleName);
        std::erase_if(templates, [](const SceneObject* root) { return !root->GetComponent<T>(); });
        return templates;
    }

    void FreeBundleResourcesByName(const std::string& bundleName);
    void FreeBundlesResources();

private:
    const BundleRepository& Find(const std::string& name) const;

    std::map<std::string, std::shared_ptr<BundleRepository>> _bundles;
};

} // namespace Velkaro::Core
