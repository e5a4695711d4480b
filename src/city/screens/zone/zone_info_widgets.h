#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/widget_pool.h"

// The small pieces of the zone menu that only tell: the rank, the attributes and the features.
namespace Velkaro::Kelm {

enum class eFeatureType;

/// A zone's rank, counted from 1. Ruins have names for their first two.
class ZoneRankWidgetModel {
public:
    explicit ZoneRankWidgetModel(const KelmZoneController& zone);

    bool NextLevelIsRankUp() const;
    int CurrentRank() const;
    int NextRank() const { return CurrentRank() + 1; }
    bool IsRuinsZone() const;
    std::string CurrentRankText() const { return RankText(CurrentRank()); }
    std::string NextRankText() const { return RankText(NextRank()); }

private:
    std::string RankText(int rank) const;

    Ref<const KelmZoneController> _zone;
};

/// Shows the rank, and the next one beside it when that is the next step.
class ZoneRankWidget final : public Prototype::BaseWidgetOf<std::shared_ptr<ZoneRankWidgetModel>> {
public:
    static void Describe(Type<ZoneRankWidget>& type);

private:
    void SetDataInternal(const std::shared_ptr<ZoneRankWidgetModel>&) override { Refresh(); }
    void RefreshInternal() override;

    Ref<SceneObject> _normalContent;
    Ref<Label> _currentRankText;
    Ref<SceneObject> _rankUpContent;
    Ref<Label> _currentRankUpText;
    Ref<Label> _nextRankUpText;
};

/// A zone's attributes as one text, each with what the next level adds.
class ZoneAttributesWidgetModel {
public:
    explicit ZoneAttributesWidgetModel(const KelmZoneController& zone);

    bool IsAtMaxLevel() const;
    void SetColorData(Color positive, Color negative);
    /// Its values are white, for a dark ground.
    std::string GetAttributesDescription() const;

private:
    Ref<const KelmZoneController> _zone;
    Color _possitiveDiffColor;
    Color _negativeDiffColor;
};

class ZoneAttributesWidget final : public Prototype::BaseWidgetOf<std::shared_ptr<ZoneAttributesWidgetModel>> {
public:
    static void Describe(Type<ZoneAttributesWidget>& type);

private:
    void SetDataInternal(const std::shared_ptr<ZoneAttributesWidgetModel>& model) override;
    void RefreshInternal() override;

    Color _possitiveDiffColor;
    Color _negativeDiffColor;
    Ref<Label> _attributesDescription;
};

struct ZoneFeatureWidgetModel {
    eFeatureType featureType{};
    int totalCellsExploited = 0;
};

class FeaturesUseCases;

/// A feature that feeds the zone, and from how many cells.
class ZoneFeatureWidget final : public Prototype::BaseWidgetOf<ZoneFeatureWidgetModel> {
public:
    static void Describe(Type<ZoneFeatureWidget>& type);

private:
    void SetDataInternal(const ZoneFeatureWidgetModel& model) override;

    Ref<Image> _image;
    Ref<Label> _amountLabel;
    Injected<FeaturesUseCases> _featuresUseCases;
};

class ZoneFeatureWidgetPool final : public Prototype::WidgetPool<ZoneFeatureWidget, ZoneFeatureWidgetModel> {};

} // namespace Velkaro::Kelm
