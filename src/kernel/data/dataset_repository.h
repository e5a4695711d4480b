#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "kernel/collections/serializable_dictionary.h"

namespace Velkaro::Core {

/// Where the texts of the data sheets come from.
class IDatasetRepository {
public:
    virtual ~IDatasetRepository() = default;

    virtual bool HasDataset(const std::string& dataset) const = 0;
    virtual std::string GetDataset(const std::string& dataset) const = 0;
};

/// The sheets that the scene lists by name.
class LocalDatasetRepository : public Component, public IDatasetRepository {
public:
    static void Describe(Type<LocalDatasetRepository>& type);

    bool HasDataset(const std::string& dataset) const override { return ValueOr(_csvAsset, dataset) != nullptr; }
    std::string GetDataset(const std::string& dataset) const override;

private:
    SerializableDictionary<std::string, std::shared_ptr<TextAsset>> _csvAsset;
};

/// Every "ds_*.csv" that lies directly in the game's content folder or the shared one.
class ResourcesDatasetRepository : public Component, public IDatasetRepository {
public:
    bool HasDataset(const std::string& dataset) const override { return _csvDictionary.contains(dataset); }
    std::string GetDataset(const std::string& dataset) const override { return _csvDictionary.at(dataset)->Text(); }

private:
    void OnCreate() override;

    OrderedMap<std::string, std::shared_ptr<TextAsset>> _csvDictionary;
};

} // namespace Velkaro::Core
