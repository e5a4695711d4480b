#pragma once

#include "city/simulation/zones/zone_static_model.h"
#include "engine/core/object.h"

#include <memory>

namespace Velkaro::Kelm {

/// How far a zone has come. Level 0 is not built. The first build and each step into a new tier take time; every other
/// step is instant.
class ZoneModel : public Object {
public:
    /// `instanceIndex` is how many zones of the template there were before this one.
    ZoneModel(std::shared_ptr<const ZoneStaticModel> staticModel, int instanceIndex, std::string uniqueId = {});

    const ZoneStaticModel& StaticModel() const { return *_staticModel; }
    const std::string& TemplateId() const { return _staticModel->templateId; }

    const std::string& UniqueId() const { return _uniqueId; }
    void SetUniqueId(std::string uniqueId) { _uniqueId = std::move(uniqueId); }
    int InstanceIndex() const { return _instanceIndex; }
    void SetInstanceIndex(int index) { _instanceIndex = index; }
    int Level() const { return _level; }
    void SetLevel(int level);
    bool IsBuilding() const { return _isBuilding; }
    void SetIsBuilding(bool isBuilding) { _isBuilding = isBuilding; }
    /// The seconds that the running build has taken so far.
    float BuildingTime() const { return _buildingTime; }
    void SetBuildingTime(float seconds) { _buildingTime = seconds; }

    /// From 0.
    int Tier() const;
    /// The tier that the next timed build leads into.
    int NextTier() const { return IsBuilt() ? Tier() + 1 : 0; }
    int MaxLevel() const;
    bool IsAtMaxLevel() const { return _level >= MaxLevel(); }
    bool IsBuilt() const { return _level > 0; }
    /// The first level of the next tier; at the last level, that level.
    int LevelToNextTier() const;
    int MinLevelInTier() const;
    bool NextLevelIsTierUp() const { return _level + 1 == LevelToNextTier(); }
    bool NextLevelNeedsBuilding() const { return NextLevelIsTierUp() || !IsBuilt(); }
    /// Whether the tier has instant levels to show.
    bool HasLeveling() const { return MinLevelInTier() + 2 < LevelToNextTier(); }
    /// Through the tier, from 0 to 1.
    float LevelingProgress() const;

    // Of the running build, or else of the next one.
    int TotalBuildingTime() const;
    float RemainingBuildingTime() const;
    /// 1 for a build that takes no time.
    float BuildingProgress() const;

private:
    std::shared_ptr<const ZoneStaticModel> _staticModel;
    std::string _uniqueId;
    int _instanceIndex;
    int _level = 0;
    bool _isBuilding = false;
    float _buildingTime = 0;
};

} // namespace Velkaro::Kelm
