#pragma once

#include <string>

namespace Velkaro::Platform {

/// The crash-report service.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    /// Names the player in every later report.
    virtual void SetUserId(const std::string& userId) = 0;
};

} // namespace Velkaro::Platform
