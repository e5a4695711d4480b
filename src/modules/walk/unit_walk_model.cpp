/*
 * Keeps a unit's path as a ring of timed segments, and whole paths by name. Append writes at one
 * index, Advance empties the place at the other and steps on, and both wrap at MAX_SEGMENTS. An
 * unused or not yet grown place marks the end of the path, so a segment has to be appended with
 * inUse set.
 */
#include "modules/walk/unit_walk_model.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"

namespace Velkaro::Prototype {
namespace {

constexpr std::string_view CacheKey = "cache";

} // namespace

void UnitWalkSegment::Describe(Type<UnitWalkSegment>& type) {
    type.Field<&UnitWalkSegment::inUse>("inUse");
    type.Field<&UnitWalkSegment::isCurve>("isCurve");
    type.Field<&UnitWalkSegment::StartTime>("StartTime");
    type.Field<&UnitWalkSegment::Start>("Start");
    type.Field<&UnitWalkSegment::Direction>("Direction");
    type.Field<&UnitWalkSegment::End>("End");
    type.Field<&UnitWalkSegment::curvePivotPoint>("curvePivotPoint");
    type.Field<&UnitWalkSegment::EndTime>("EndTime");
    type.Field<&UnitWalkSegment::MaxTimeToReachEnd>("MaxTimeToReachEnd");
    type.Field<&UnitWalkSegment::Displacement>("Displacement");
}

// A length of 6 at speed 2 from time 10 takes 3 and ends at 13. At speed 0 it takes infinitely
// long, so it never counts as over.
void UnitWalkSegment::Retime(double startTime, float speed) {
    StartTime = startTime;
    // Without this a standing unit's 0 / 0 would make every later time NaN.
    MaxTimeToReachEnd = Displacement == Vec3(0) ? 0 : glm::length(Displacement) / speed;
    EndTime = StartTime + MaxTimeToReachEnd;
}

void UnitWalkModel::Describe(Type<UnitWalkModel>& type) {
    type.Field<&UnitWalkModel::useCurves>("useCurves");
    type.Field<&UnitWalkModel::CurrentReadSegment>("CurrentReadSegment");
    type.Field<&UnitWalkModel::CurrentWriterSegment>("CurrentWriterSegment");
    type.Field<&UnitWalkModel::Segments>("Segments");
}

UnitWalkSegment UnitWalkModel::Current() const {
    // After three appends and three advances the index is 3 and so is the size, hence the check.
    return CurrentReadSegment < std::ssize(Segments) ? Segments[CurrentReadSegment] : UnitWalkSegment();
}

void UnitWalkModel::Append(const UnitWalkSegment& segment) {
    if (CurrentWriterSegment < std::ssize(Segments))
        Segments[CurrentWriterSegment] = segment;
    else
        Segments.push_back(segment);
    CurrentWriterSegment = (CurrentWriterSegment + 1) % MAX_SEGMENTS;
    // Meeting the reader after a write means that all 2500 places are taken; the next append would
    // replace the segment being walked.
    if (CurrentWriterSegment == CurrentReadSegment)
        Log::Error("CharacterGameplayModel: Overwriting segments");
}

void UnitWalkModel::Advance() {
    if (!Current().inUse)
        return;
    // Left in use, this place would be walked again once the ring has wrapped.
    Segments[CurrentReadSegment] = {};
    CurrentReadSegment = (CurrentReadSegment + 1) % MAX_SEGMENTS;
}

// From time 10 at speed 2, lengths 4 and 6 run from 10 to 12 and from 12 to 15. The current
// segment gets its full length again, even when part of it has been walked.
void UnitWalkModel::Retime(double startTime, float speed) {
    for (int step = 0; step < MAX_SEGMENTS; ++step) {
        const int index = (CurrentReadSegment + step) % MAX_SEGMENTS;
        if (index >= std::ssize(Segments) || !Segments[index].inUse)
            return;
        Segments[index].Retime(startTime, speed);
        startTime = Segments[index].EndTime;
    }
}

void UnitWalkModel::ResetSegments() {
    Segments.clear();
    CurrentReadSegment = 0;
    CurrentWriterSegment = 0;
}

// The order counts: the way back has a name, and so a path, of its own.
std::string UnitWalkCache::BuildName(std::string_view from, std::string_view to) {
    return fmt::format("{}-{}", from, to);
}

const UnitWalkModel* UnitWalkCache::GetFromCache(std::string_view from, std::string_view to) const {
    return FindValue(_cache, BuildName(from, to));
}

void UnitWalkCache::AddToCache(std::string_view from, std::string_view to, const UnitWalkModel& model) {
    _cache.try_emplace(BuildName(from, to), model);
}

void UnitWalkCache::Save() const {
    Preferences::SetString(CacheKey, ToJson(_cache).Dump());
}

void UnitWalkCache::Load() {
    const std::string text = Preferences::GetString(CacheKey);
    _cache = text.empty() ? decltype(_cache)() : FromJson<decltype(_cache)>(Json::Parse(text));
}

} // namespace Velkaro::Prototype
