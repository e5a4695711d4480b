/*
 * Builds and finds the scene objects that make up a cell. Scan picks up a terrain and a feature
 * already placed under their parents, while the Set methods store a new type and replace the
 * object. Both paths end in the same _visual and _feature references, which the rest of the class
 * works with.
 */
#include "city/simulation/grid/cell_view.h"

#include "city/simulation/features/feature_controller.h"
#include "city/simulation/features/feature_settings.h"
#include "city/simulation/grid/grid_settings.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "kernel/pools/global_pool_system.h"

namespace Velkaro::Kelm {

namespace {

// Only the front child counts, so an old object must be gone before its successor is added, or
// Scan would find the old one.
SceneObject* FirstChild(const Ref<SceneObject>& parent) {
    return parent && !parent->Children().empty() ? parent->Children().front() : nullptr;
}

// Clears position and rotation after the change of parent; scale is left as it is.
void CenterUnder(SceneObject& object, SceneObject& parent) {
    object.SetParent(&parent, Keep::LocalPose);
    SetLocalPositionOf(object.GetTransform(), Vec3(0));
    SetLocalEulerAnglesOf(object.GetTransform(), Vec3(0));
}

} // namespace

void CellView::Describe(Type<CellView>& type) {
    type.Field<&CellView::_contentParent>("contentParent");
    type.Field<&CellView::_visualParent>("visualParent");
    type.Field<&CellView::_featureParent>("featureParent");
    type.Field<&CellView::_index>("index");
    type.Field<&CellView::_cellType>("cellType");
    type.Field<&CellView::_region>("region");
    type.Field<&CellView::_featureType>("featureType");
    type.Field<&CellView::_highlight>("highlight");
    type.Inject<&CellView::_globalPoolSystem>();
}

std::string CellView::NameFor(Vec2Int index) {
    return fmt::format("CellView_({},{})", index.x, index.y);
}

void CellView::SetIndex(Vec2Int index) {
    _index = index;
    Owner().SetName(ID());
}

SceneObject& CellView::ContentParent() const {
    return _contentParent ? *_contentParent : Owner();
}

void CellView::Scan() {
    _visual = FirstChild(_visualParent);
    if (_visual)
        _visual->SetActive(true);
    const SceneObject* feature = FirstChild(_featureParent);
    _feature = feature ? feature->GetComponent<FeatureController>() : nullptr;
    // Reached when there is no child, and also when the child has no FeatureController. SetFeature
    // also resets the stored type to `None`.
    if (!_feature)
        SetFeature(eFeatureType::None);
}

void CellView::Show() {
    // A cell that is already active is left alone, its visual included.
    if (Owner().IsActiveSelf())
        return;
    Owner().SetActive(true);
    if (_visual)
        _visual->SetActive(true);
}

void CellView::ShowHighlight(bool valid) {
    if (_highlight)
        _highlight->SetActive(valid);
}

Ref<SceneObject> CellView::CreateVisual(eCellType cellType) {
    // The spawn takes the ID as it is at this moment, so the index should be set first.
    _visual = _globalPoolSystem->Spawn(KelmGridSettings::Require().GetTemplate(cellType), ID());
    if (_visual)
        CenterUnder(*_visual, *_visualParent);
    return _visual;
}

void CellView::CleanVisual() {
    DestroyImmediate(_visual);
}

void CellView::CreateFeature(eFeatureType featureType) {
    const Ref<SceneObject> original = FeatureSettings::Require().GetTemplate(featureType);
    // `None` needs a template as well, because cells without a feature are given one of that type.
    if (!original) {
        Log::Error("#Grid# The feature {} has no template.", EnumName(featureType));
        return;
    }
    SceneObject& feature = Instantiate(*original, _featureParent.Get());
    CenterUnder(feature, *_featureParent);
    _feature = feature.GetComponent<FeatureController>();
}

void CellView::CleanFeature() {
    if (_feature)
        DestroyImmediate(&_feature->Owner());
}

void CellView::SetType(eCellType cellType) {
    _cellType = cellType;
    OnCellTypeChanged(cellType);
}

void CellView::OnCellTypeChanged(eCellType cellType) {
    // Cleaning comes first because CreateVisual overwrites _visual, the reference by which the old
    // object is found.
    CleanVisual();
    CreateVisual(cellType);
}

void CellView::SetFeature(eFeatureType featureType) {
    _featureType = featureType;
    OnFeatureChanged(featureType);
}

// Swaps the object without storing the type; SetFeature does both.
void CellView::OnFeatureChanged(eFeatureType featureType) {
    CleanFeature();
    CreateFeature(featureType);
}

} // namespace Velkaro::Kelm
