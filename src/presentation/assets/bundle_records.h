#pragma once

#include "engine/assets/asset_bundle.h"
#include "model/fwd.h"

/// What the device remembers of downloaded bundles. The names come from the server, so their preference keys have a
/// prefix: no bundle or asset can take the key of anything else.
namespace Velkaro::Core::BundleRecords {

bool IsDownloaded(const BundleModel& model);
void Record(const BundleModel& model, const AssetBundle& bundle);
/// By the asset's lower-case file name; empty when no downloaded bundle holds it.
std::string BundleOf(std::string_view assetName);

/// An address that holds "local" stands for the app's own bundle folder. None for a name that could lead out of it.
std::optional<BundleDownload::Source> SourceOf(const BundleModel& model);

} // namespace Velkaro::Core::BundleRecords
