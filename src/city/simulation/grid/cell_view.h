#pragma once

#include "city/simulation/features/feature_type.h"
#include "city/simulation/grid/cell_type.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "kernel/fwd.h"

namespace Velkaro::Kelm {

class FeatureController;

/// A cell in the scene: its terrain, its feature, and the place where a zone stands.
class CellView : public Component {
public:
    static void Describe(Type<CellView>& type);

    /// "CellView_(3,4)": the name of a view's object, by which tutorials let only that cell be tapped.
    static std::string NameFor(Vec2Int index);

    Vec2Int Index() const { return _index; }
    /// Also names the object.
    void SetIndex(Vec2Int index);
    std::string ID() const { return NameFor(_index); }
    eCellType CellType() const { return _cellType; }
    int Region() const { return _region; }
    const Ref<SceneObject>& Visual() const { return _visual; }
    FeatureController* Feature() const { return _feature.Get(); }
    SceneObject& ContentParent() const;

    /// Finds the terrain and the feature below it. A cell without a feature gets one of type `None`.
    void Scan();
    void Show();
    void Hide() { Owner().SetActive(false); }
    void ShowHighlight(bool valid);
    void HideHighlight() { ShowHighlight(false); }

    // For making a map.
    Ref<SceneObject> CreateVisual(eCellType cellType);
    void CleanVisual();
    void CreateFeature(eFeatureType featureType);
    void CleanFeature();
    void SetType(eCellType cellType);
    void OnCellTypeChanged(eCellType cellType);
    void SetFeature(eFeatureType featureType);
    void OnFeatureChanged(eFeatureType featureType);
    void SetRegion(int region) { _region = region; }
    void OnRegionChanged(int region) { SetRegion(region); }

private:
    void OnFirstFrame() override { HideHighlight(); }

    Ref<SceneObject> _contentParent;
    Ref<SceneObject> _visualParent;
    Ref<SceneObject> _visual;
    Ref<SceneObject> _featureParent;
    Ref<FeatureController> _feature;
    Vec2Int _index{0};
    eCellType _cellType = eCellType::Plain;
    int _region = 0;
    eFeatureType _featureType = eFeatureType::None;
    Ref<SceneObject> _highlight;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
};

} // namespace Velkaro::Kelm
