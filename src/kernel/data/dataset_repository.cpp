/*
 * Supplies sheet texts from two sources, a dictionary filled in the scene and one filled from the
 * content files in OnCreate, with HasDataset as the question to ask before GetDataset.
 */
#include "kernel/data/dataset_repository.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"

namespace Velkaro::Core {

void LocalDatasetRepository::Describe(Type<LocalDatasetRepository>& type) {
    type.Field<&LocalDatasetRepository::_csvAsset>("csvAsset");
}

std::string LocalDatasetRepository::GetDataset(const std::string& dataset) const {
    return Ref(_csvAsset.at(dataset).get())->Text();
}

void ResourcesDatasetRepository::OnCreate() {
    for (const std::string& path : Assets::List("", ".csv")) {
        // Without a '/', rfind gives npos, and npos + 1 is 0, so the whole path is the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        // Lower case serves the prefix test alone; the key keeps its spelling, and a name that is
        // already held is not loaded again.
        if (!Strings::ToLower(name).starts_with("ds_") || HasDataset(name))
            continue;
        // By its bare name, a file in a deeper folder is not found.
        if (std::shared_ptr<TextAsset> sheet = Assets::TryLoad<TextAsset>(name)) {
            Log::Message("Loading dataset {}", name);
            _csvDictionary.emplace(name, std::move(sheet));
        }
    }
}

} // namespace Velkaro::Core
