#pragma once

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

#include <string>
#include <vector>

namespace Velkaro::Prototype {

/// One piece of a path, timed on the walk clock.
struct UnitWalkSegment {
    static void Describe(Type<UnitWalkSegment>& type);

    /// How far along it is, from 0 to 1; none before it starts, after it ends, and when it takes no time.
    std::optional<float> ProgressAt(double time) const {
        if (time < StartTime || time > EndTime || !(MaxTimeToReachEnd > 0))
            return std::nullopt;
        return static_cast<float>((time - StartTime) / MaxTimeToReachEnd);
    }
    /// On the straight line, also for a curve.
    Vec3 GetPositionAt(double time) const {
        if (const std::optional<float> progress = ProgressAt(time))
            return Start + Displacement * *progress;
        return time > EndTime && MaxTimeToReachEnd > 0 ? End : Start;
    }
    /// Makes it start then and take as long as its chord does at that speed.
    void Retime(double startTime, float speed);

    bool inUse = false;
    bool isCurve = false;
    double StartTime = 0;
    Vec3 Start{0};
    Vec3 Direction{0};
    Vec3 End{0};
    /// The corner that a curve goes round.
    Vec3 curvePivotPoint{0};
    double EndTime = 0;
    double MaxTimeToReachEnd = 0;
    Vec3 Displacement{0};
};

/// One unit's path: a ring of segments that takes only as much memory as it has needed.
struct UnitWalkModel {
    static void Describe(Type<UnitWalkModel>& type);

    static constexpr int MAX_SEGMENTS = 2500;

    /// An unused segment when the path has ended.
    UnitWalkSegment Current() const;
    void Append(const UnitWalkSegment& segment);
    /// Drops the current segment.
    void Advance();
    /// Times what remains anew, one segment after the other.
    void Retime(double startTime, float speed);
    void ResetSegments();

    bool useCurves = false;
    int CurrentReadSegment = 0;
    int CurrentWriterSegment = 0;
    std::vector<UnitWalkSegment> Segments;
};

/// Paths by the names of their ends.
class UnitWalkCache {
public:
    static std::string BuildName(std::string_view from, std::string_view to);

    /// Null when there is none; for use on the spot.
    const UnitWalkModel* GetFromCache(std::string_view from, std::string_view to) const;
    /// The first path of a name stays.
    void AddToCache(std::string_view from, std::string_view to, const UnitWalkModel& model);

    /// In the preferences.
    void Save() const;
    void Load();

private:
    OrderedMap<std::string, UnitWalkModel> _cache;
};

} // namespace Velkaro::Prototype
