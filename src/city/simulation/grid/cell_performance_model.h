/*
 * Describes a cell from the point of view of one source zone, as data that a marker can draw. The
 * base class holds the shared results and the logic for the state, and asks its subclass for
 * everything that depends on the source. One subclass takes template, range and attributes as
 * fixed values, because no zone exists yet; the other reads them from a live zone on each call.
 * Getters such as PerformanceState return what the last Refresh stored, whereas IsWithinRange and
 * IsZoneAllowed are worked out anew.
 */
#pragma once

#include "city/simulation/attributes/attribute.h"
#include "city/simulation/features/feature_type.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"

namespace Velkaro::Kelm {

class CellController;
class CellPerformanceView;

class AttributeUseCases;
class GridUseCases;

/// What one cell means to the source: the zone that is being placed, moved or looked at.
class CellPerformanceModel : public Object {
public:
    static void Describe(Type<CellPerformanceModel>& type);

    // NONE and WITHIN_RANGE are for a cell the source can't draw on, outside and inside its range.
    // EXPLOITABLE and EXPLOITED_BY_SELF are the same pair for a cell it can draw on.
    // EXPLOITED_BY_OTHER ignores range.
    VELKARO_ENUM(eCellPerformanceState, NONE, EXPLOITED_BY_OTHER, EXPLOITABLE, EXPLOITED_BY_SELF, WITHIN_RANGE);
    // Keys of the plates in CellPerformanceView, which shows the one that equals the current
    // value.
    VELKARO_ENUM(eCellViewState, NONE, HIHGLIGHT, VALID, INVALID);

    // The cell's index fills {0}, so two models of the same cell share an id. Whoever creates them
    // must keep to one model per cell at a time.
    static constexpr std::string_view UNIQUE_ID_FORMAT = "CELL_PERFORMANCE_{0}";

    explicit CellPerformanceModel(CellController& cell);

    // Call once after BindView. Until then the state is NONE and the attribute list is empty.
    void Initialize();
    void BindView(CellPerformanceView& view);
    void Refresh();

    /// Also its marker's in the pool.
    const std::string& Id() const { return _id; }
    CellController& Cell() const;
    eCellPerformanceState PerformanceState() const { return _state; }
    eCellViewState ViewSate() const { return _viewState; }
    eFeatureType FeatureExploited() const { return _featureExploited; }
    /// What the source gains from this cell.
    const AttributeList& GetAttributesInCell() const { return _attributes; }
    /// Also true of the source's own cell.
    bool IsWithinRange() const;
    /// Whether a new zone of the source's template may stand here.
    bool IsZoneAllowed() const;

    virtual const std::string& ZoneTemplateId() const = 0;
    // Looks at who holds the feature, not at range or at whether the source's modifiers suit the
    // cell.
    virtual bool CanBeExploited() const = 0;

protected:
    virtual Vec2Int GetSourceCellIndex() const = 0;
    virtual int GetSourceRange() const = 0;
    // Compared with the unique id of the zone bound to the feature, to tell the source's own claim
    // from another's.
    virtual const std::string& GetSourceZoneId() const = 0;
    virtual AttributeList GetOriginAttributes() const = 0;
    virtual AttributeList CalculateAttributes() const = 0;
    virtual eCellViewState GetViewState() const = 0;

    Injected<GridUseCases> _gridUseCases;
    Injected<AttributeUseCases> _attributeUseCases;

private:
    eCellPerformanceState GetState() const;

    std::string _id;
    Ref<CellController> _cellController;
    // May be null: Refresh then updates the stored results and draws nothing.
    Ref<CellPerformanceView> _view;
    eCellPerformanceState _state = eCellPerformanceState::NONE;
    eCellViewState _viewState = eCellViewState::NONE;
    eFeatureType _featureExploited = eFeatureType::None;
    AttributeList _attributes;
};

class PlaceholderSystem;

/// For a zone that is yet to be built.
class BuildZoneCellPerformanceModel final : public CellPerformanceModel {
public:
    static void Describe(Type<BuildZoneCellPerformanceModel>& type);

    BuildZoneCellPerformanceModel(CellController& cell, std::string templateId, int range,
                                  AttributeList originAttributes);

    const std::string& ZoneTemplateId() const override { return _templateId; }
    bool CanBeExploited() const override;

private:
    Vec2Int GetSourceCellIndex() const override;
    int GetSourceRange() const override { return _range; }
    // A zone yet to be built has no unique id, so its template id takes that place.
    const std::string& GetSourceZoneId() const override { return _templateId; }
    AttributeList GetOriginAttributes() const override { return _originAttributes; }
    AttributeList CalculateAttributes() const override;
    eCellViewState GetViewState() const override;

    std::string _templateId;
    // Fixed at creation, unlike the range of a standing zone, which is looked up on every call.
    int _range;
    AttributeList _originAttributes;
    Injected<PlaceholderSystem> _placeholderSystem;
};

/// For a zone that stands on the map.
class ZoneCellPerformanceModel final : public CellPerformanceModel {
public:
    static void Describe(Type<ZoneCellPerformanceModel>& type);

    ZoneCellPerformanceModel(CellController& cell, KelmZoneController& zone);

    const std::string& ZoneTemplateId() const override;
    bool CanBeExploited() const override;

private:
    Vec2Int GetSourceCellIndex() const override;
    int GetSourceRange() const override;
    const std::string& GetSourceZoneId() const override;
    AttributeList GetOriginAttributes() const override;
    AttributeList CalculateAttributes() const override;
    eCellViewState GetViewState() const override;

    Ref<KelmZoneController> _zone;
    Injected<PlaceholderSystem> _placeholderSystem;
};

} // namespace Velkaro::Kelm
