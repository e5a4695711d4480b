/*
 * Packs content files into one blob, opens such a blob, and fetches one from disk, cache or
 * network. Every source ends in `Open`, which leaves either a bundle or an error text, and
 * `IsDone` looks at just these two. An opened bundle keeps its files to itself until the first
 * successful `Mount` hands them to `Assets`.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/hashes.h"
#include "engine/json/json.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"

namespace Velkaro::Engine {

namespace {

constexpr std::string_view Magic = "VKB1";
constexpr std::string_view FileScheme = "file://";

} // namespace

std::string AssetBundle::Pack(const Files& files) {
    Json table = Json::MakeObject();
    for (const auto& [path, bytes] : files)
        table[path] = ToBase64(bytes);
    return std::string(Magic) + Deflate(table.Dump());
}

// The folder is named after the content, so two bundles that both hold "ui/menu.yaml" do not hide
// each other's file, while the same bundle opened twice mounts to the same paths.
AssetBundle::AssetBundle(std::string_view bytes) : _folder("bundles/" + ToHex(Md5(bytes)) + "/") {
    if (!bytes.starts_with(Magic))
        throw ParseError("not an asset bundle");
    const Json table = Json::Parse(Inflate(bytes.substr(Magic.size())));
    for (const auto& [path, content] : table.Members()) {
        if (path.starts_with('/') || Strings::Contains(path, ".."))
            throw ParseError("the path {} leaves its bundle", path);
        _files[path] = FromBase64(content.AsText());
    }
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [path, bytes] : _files)
        names.push_back(Strings::ToLower(path));
    return names;
}

// "hero" finds "units/Hero.yaml" and gives "bundles/<digest>/units/Hero". Where several files
// share a name, the first in the order of their paths wins.
std::optional<std::string> AssetBundle::Mount(std::string_view name) const {
    const auto file = std::ranges::find_if(_files, [name](const auto& entry) {
        return Strings::EqualsIgnoreCase(std::filesystem::path(entry.first).stem().string(), name);
    });
    if (file == _files.end())
        return std::nullopt;
    // All files are mounted, so that the asset can name its neighbours. This happens once per
    // bundle object, as each mount makes the store forget the loaded asset of that file, and a
    // later load would then make a second instance.
    if (!std::exchange(_mounted, true))
        for (const auto& [path, bytes] : _files)
            Assets::Mount(_folder + path, bytes);
    return _folder + std::filesystem::path(file->first).replace_extension().generic_string();
}

std::shared_ptr<AssetBundle> BundleDownload::FetchNow(const Source& source, float timeoutSeconds) {
    BundleDownload download(source, NotStarted());
    if (!download.FinishFromDisk())
        download.Finish(Http::Fetch(source.url, {timeoutSeconds, {}}));
    if (!download._bundle)
        Log::Warning("The bundle {} is not available: {}", source.url, download._error);
    return download._bundle;
}

BundleDownload::BundleDownload(Source source) : _source(std::move(source)) {
    if (!FinishFromDisk())
        _request = Http::Get(_source.url);
}

bool BundleDownload::IsDone() {
    // The response is taken in here and not in the background, so a download that nobody polls or
    // awaits never gets its bundle.
    if (!_bundle && _error.empty() && _request.IsDone())
        Finish(_request.Response());
    return _bundle || !_error.empty();
}

std::filesystem::path BundleDownload::CacheFile() const {
    // Another version hash gives another file, so a stale copy is not even looked at.
    return Files::DataFolder() / "bundles" / ToHex(Md5(_source.url + "\n" + _source.hash));
}

bool BundleDownload::FinishFromDisk() {
    if (_source.url.starts_with(FileScheme)) {
        if (const std::optional<std::string> bytes = Files::TryRead(_source.url.substr(FileScheme.size())))
            Open(*bytes);
        else
            _error = "the file cannot be read";
        // Also true when reading or opening failed: a local file has no download to fall back on,
        // and the error stays set.
        return true;
    }
    if (const std::optional<std::string> cached = Files::TryRead(CacheFile()))
        Open(*cached);
    // A damaged copy is simply downloaded again.
    _error.clear();
    return _bundle != nullptr;
}

void BundleDownload::Finish(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        _error = response.error.empty() ? "the download was aborted" : response.error;
        return;
    }
    // Opened before it is stored, so that bytes which fail the checksum or the parsing do not
    // reach the cache.
    Open(response.body);
    if (_bundle)
        Guarded([&] { Files::Replace(CacheFile(), response.body); });
}

void BundleDownload::Open(std::string_view bytes) {
    try {
        if (_source.crc != 0 && Crc32(bytes) != _source.crc)
            throw ParseError("the checksum does not match");
        _bundle = std::make_shared<AssetBundle>(bytes);
    } catch (const ParseError& error) {
        _error = error.what();
    }
}

} // namespace Velkaro::Engine
