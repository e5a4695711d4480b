#include "server/calls/generic_downloader.h"

#include "engine/core/log.h"
#include "engine/http/http.h"

namespace Velkaro::Core {

RoutineOf<DownloadResult> GenericDownloader::DownloadText(std::string url, int maxRetries) {
    std::string error = "Unhandled error. This should not happen, check GenericDownloaded logic.";
    for (int retries = maxRetries; retries > 0; --retries) {
        const HttpRequest request = Http::Get(url);
        co_await request;
        if (request.Response().IsSuccess())
            co_return DownloadResult{true, request.Response().body};
        Log::Error("#Network# Error downloading {}. Retries left: {}", url, retries);
        error = request.Response().error;
    }
    co_return DownloadResult{false, std::move(error)};
}

} // namespace Velkaro::Core
