#include "presentation/assets/bundle_records.h"

#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/text/strings.h"
#include "model/records/configuration_records.h"

namespace Velkaro::Core::BundleRecords {

namespace {

std::string VersionKey(const BundleModel& model) {
    return "bundle/" + model.name;
}

std::string AssetKey(std::string_view assetName) {
    return "bundle_asset/" + std::string(assetName);
}

} // namespace

bool IsDownloaded(const BundleModel& model) {
    return Preferences::HasKey(VersionKey(model)) && Preferences::GetString(VersionKey(model)) == model.hash;
}

void Record(const BundleModel& model, const AssetBundle& bundle) {
    for (const std::filesystem::path path : bundle.AssetNames())
        Preferences::SetString(AssetKey(path.stem().string()), model.name);
    Preferences::SetString(VersionKey(model), model.hash);
}

std::string BundleOf(std::string_view assetName) {
    return Preferences::GetString(AssetKey(assetName));
}

std::optional<BundleDownload::Source> SourceOf(const BundleModel& model) {
    if (model.name.find_first_of("/\\") != std::string::npos || Strings::Contains(model.name, ".."))
        return std::nullopt;
    std::string url = model.URL();
    if (Strings::ContainsIgnoreCase(url, "local"))
        url = "file://" + (Runtime::Current().Options().contentRoot / "Bundles/Build/Android" / model.name).string();
    else if (!url.starts_with("http"))
        return std::nullopt;
    return BundleDownload::Source{url, model.HASH(), model.CRC()};
}

} // namespace Velkaro::Core::BundleRecords
