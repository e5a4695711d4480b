#pragma once

#include "engine/core/delegate.h"

#include <optional>
#include <string>
#include <vector>

namespace Velkaro::Platform {

struct AchievementRecord {
    std::string id;
    bool completed = false;
    double percentCompleted = 0;
};

/// The achievements of the platform's games service, for a player who is signed in. It answers on a later frame.
class IAchievementService {
public:
    using Records = std::vector<AchievementRecord>;

    virtual ~IAchievementService() = default;

    virtual void LoadAchievements(Action<const std::optional<Records>&> onLoaded) = 0;
    virtual void ReportProgress(const std::string& id, double percent, Action<bool> onDone) = 0;
    virtual void Increment(const std::string& id, int steps, Action<bool> onDone) = 0;
};

} // namespace Velkaro::Platform
