#pragma once

#include "engine/core/delegate.h"
#include "engine/core/enum.h"

#include <optional>

namespace Velkaro::Platform {

VELKARO_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

/// Asks the player for a rating, without leaving the app.
class IStoreReviewService {
public:
    virtual ~IStoreReviewService() = default;

    /// Answers on a later frame; without an error, with the request to launch.
    virtual void RequestReviewFlow(Action<ReviewError, const std::string&> onDone) = 0;
    /// Gives the outcome if the launch is over already. `onDone` hears it either way.
    virtual std::optional<ReviewError> LaunchReviewFlow(const std::string& request, Action<ReviewError> onDone) = 0;
    virtual void OpenStorePage(const std::string& url) = 0;
};

} // namespace Velkaro::Platform
