#pragma once

#include "engine/http/http.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velkaro::Engine {

/// Content files that come as one download. The format is "VKB1" and then a raw DEFLATE stream of a JSON object, which
/// holds each file's bytes in Base64 under its path.
class AssetBundle {
public:
    using Files = std::map<std::string, std::string>;

    static std::string Pack(const Files& files);
    /// Throws `ParseError` for anything but a whole bundle whose paths stay inside it.
    explicit AssetBundle(std::string_view bytes);

    /// In lower case, with folders and extension.
    std::vector<std::string> AssetNames() const;
    /// Makes the asset with this file name, in any case and without extension, loadable, and gives its content path.
    std::optional<std::string> Mount(std::string_view name) const;

private:
    Files _files;
    std::string _folder;
    mutable bool _mounted = false;
};

/// Fetches a bundle, from the cache if that holds this version of it. A checksum of 0 is not checked.
/// A "file://" address is read from disk and never cached. Awaitable.
class BundleDownload {
public:
    struct Source {
        std::string url;
        /// Names the version.
        std::string hash;
        /// CRC-32 of the file.
        std::uint32_t crc = 0;
    };

    /// Blocks for that many seconds at most; null on any failure, which is logged.
    static std::shared_ptr<AssetBundle> FetchNow(const Source& source, float timeoutSeconds);

    explicit BundleDownload(Source source);

    bool IsDone();
    float Progress() const { return _bundle ? 1 : _request.Progress(); }
    std::size_t DownloadedBytes() const { return _request.Response().body.size(); }
    /// Null until it is done, and after any failure.
    const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }
    const std::string& ErrorText() const { return _error; }

    Wait operator co_await() {
        return Until([this] { return IsDone(); });
    }

private:
    struct NotStarted {};

    BundleDownload(Source source, NotStarted) : _source(std::move(source)) {}

    std::filesystem::path CacheFile() const;
    /// False when the bundle has to be downloaded.
    bool FinishFromDisk();
    void Finish(const HttpResponse& response);
    void Open(std::string_view bytes);

    Source _source;
    HttpRequest _request;
    std::shared_ptr<AssetBundle> _bundle;
    std::string _error;
};

} // namespace Velkaro::Engine
