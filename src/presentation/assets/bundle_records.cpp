/*
 * Stores two kinds of preference: the hash of a downloaded bundle under its name, and the name of
 * the holding bundle under each asset's name. Record writes both, and IsDownloaded and BundleOf
 * read them back. SourceOf turns a model into something that can be downloaded, or refuses it.
 */
#include "presentation/assets/bundle_records.h"

#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/text/strings.h"
#include "model/records/configuration_records.h"

#include <fmt/format.h>
#include <iterator>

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
    // A changed hash in the model makes this false until Record stores the new one.
    return Preferences::HasKey(VersionKey(model)) && Preferences::GetString(VersionKey(model)) == model.hash;
}

void Record(const BundleModel& model, const AssetBundle& bundle) {
    // The stem drops folder and extension: "icons/gold.png" is recorded as "gold". If two bundles
    // hold the same stem, the one recorded last gets it.
    for (const std::filesystem::path path : bundle.AssetNames())
        Preferences::SetString(AssetKey(path.stem().string()), model.name);
    // Written after the asset keys, so the bundle is not marked as downloaded before its assets
    // can be found.
    Preferences::SetString(VersionKey(model), model.hash);
}

std::string BundleOf(std::string_view assetName) {
    // Asked at every provision of an asset by name: the key is written on the stack.
    fmt::memory_buffer key;
    // Must spell the same key as AssetKey, or recorded assets are not found.
    fmt::format_to(std::back_inserter(key), "bundle_asset/{}", assetName);
    return Preferences::GetString(std::string_view(key.data(), key.size()));
}

std::optional<BundleDownload::Source> SourceOf(const BundleModel& model) {
    // The name becomes the last part of a file path below, so separators and ".." are refused.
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
