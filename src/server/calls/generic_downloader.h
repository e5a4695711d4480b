#pragma once

#include "engine/scene/component.h"

namespace Velkaro::Core {

struct DownloadResult {
    bool success = false;
    /// The body, or what went wrong.
    std::string text;
};

class IGenericDownloader {
public:
    virtual ~IGenericDownloader() = default;

    virtual void InitEngine() = 0;
    /// `maxRetries` counts the first attempt too.
    virtual RoutineOf<DownloadResult> DownloadText(std::string url, int maxRetries) = 0;
    /// Stops the routines that the downloader owns.
    virtual void StopEngine() = 0;
};

/// Fetches texts from the static host.
class GenericDownloader : public Component, public IGenericDownloader {
public:
    RoutineOf<DownloadResult> DownloadText(std::string url, int maxRetries) override;
    void InitEngine() override {}
    void StopEngine() override { StopAllRoutines(); }
};

} // namespace Velkaro::Core
