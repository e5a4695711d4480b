/*
 * Finds where each canvas hangs, fits root canvases to the screen or turns them to the main
 * camera, and holds the components that alter how a branch is painted or touched. Two counters
 * shared by all canvases spare repeated work: one makes a canvas look for its root again, the
 * other shows that a fitting may come out differently. What a branch inherits is passed down in a
 * `PaintState`, which each `Inherit` here changes for what lies below it. A canvas is listed in
 * the `CanvasSystem` from its enabling to its disabling.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"

namespace Velkaro::Engine {

namespace {

/// The canvas on an object, enabled or not. The class is final, so its table tells it apart without a cast.
Canvas* CanvasOn(const SceneObject& object) {
    for (Component* component : object.Components())
        if (&component->GetType() == &TypeOf<Canvas>())
            return static_cast<Canvas*>(component);
    return nullptr;
}

/// Counts the changes that may put a canvas into another tree.
std::uint64_t treesVersion = 1;
/// Counts the changes, besides those of the transforms and the screen, that a layout's fitting of the canvases reads.
std::uint64_t fitChanges = 1;

} // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field<&Canvas::_space>("space");
    type.Field<&Canvas::_faceCamera>("faceCamera");
    type.Field<&Canvas::_overrideSorting>("overrideSorting");
    type.Field<&Canvas::_sortingLayer>("sortingLayer");
    type.Field<&Canvas::_sortingOrder>("sortingOrder");
    type.AfterRead<&Canvas::MarkSortingChanged>();
}

// Walks all the way up and lets each canvas found replace the one before, so the last, outermost
// one remains. Disabled canvases count as well.
Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const RectTransform* rect = RectTransform::Find(object); rect; rect = rect->ParentRect())
        if (Canvas* canvas = CanvasOn(rect->Owner()))
            root = canvas;
    return root;
}

Canvas::Canvas() {
    TreesChanged();
}

Canvas::~Canvas() {
    TreesChanged();
}

// Both counts go up, since a canvas that gains or loses an outer canvas also changes how `Fit`
// treats it.
void Canvas::TreesChanged() {
    ++treesVersion;
    ++fitChanges;
}

std::uint64_t Canvas::FitChanges() {
    return fitChanges;
}

void Canvas::SetSpace(CanvasSpace space) {
    ++fitChanges;
    SetPictureMember(_space, space);
}

const Canvas::Placing& Canvas::Place() const {
    // The count starts at 1 and a fresh placing holds 0, so the first call always searches.
    if (_placing.treesVersion == treesVersion && _placing.root)
        return _placing;
    _placing = {RootOf(Owner()), &GetRectTransform(), treesVersion};
    // The top of the tree may lie above the root canvas, as rectangles without a canvas are
    // climbed too.
    while (RectTransform* parent = _placing.top->ParentRect())
        _placing.top = parent;
    return _placing;
}

void Canvas::RebuildLayout() const {
    Place().top->LayOutTree();
}

std::uint64_t Canvas::PictureStamp() const {
    return GetRectTransform().PictureStamp();
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (std::exchange(_overrideSorting, overrides) != overrides)
        MarkSortingChanged();
}

// Its branch moves between its own picture and that of the canvas above it, or between being sorted in it and sorted
// apart, so both change.
void Canvas::MarkSortingChanged() const {
    MarkPictureChanged();
    if (const RectTransform* rect = RectTransform::Find(Owner()))
        if (RectTransform* parent = rect->ParentRect())
            parent->MarkPictureChanged();
}

RectTransform* Canvas::ParentRect() const {
    return Place().top == &GetRectTransform() ? nullptr : GetRectTransform().ParentRect();
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Root().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::Fit() {
    const Camera* main = Camera::Main();
    Fit(main, main ? main->GetTransform().Rotation() : Quat());
}

void Canvas::Fit(const Camera* main, const Quat& mainRotation) {
    RectTransform& rect = GetRectTransform();
    const bool isRoot = IsRoot();
    if (isRoot && _space == CanvasSpace::Screen) {
        const float scale = ScaleFactor();
        if (rect.LocalScale() != Vec3(scale))
            rect.SetLocalScale(Vec3(scale));
        // The size in canvas units: a screen of 540 by 960 at a scale of 0.5 gives 1080 by 1920.
        rect._screenSize = Vec2(Screen::Size()) / scale;
        rect.Resolve();
    } else if (rect._screenSize) {
        // It faces the camera at the next fitting.
        ++fitChanges;
        // A size that is still set marks a canvas that covered the screen until now and has since
        // been nested or moved to the world. Clearing it makes this undoing happen once.
        rect._screenSize.reset();
        rect.SetLocalScale(Vec3(1));
        rect.Resolve();
    } else if (isRoot && _faceCamera && main) {
        // Unless the camera has turned or the canvas has moved, it faces the camera as it did.
        const Quat& rotation = mainRotation;
        if (rotation == _facedRotation && rect.Version() == _facedVersion)
            return;
        // A quaternion and its negative stand for the same rotation, so a dot product of -1 means
        // facing the camera just as 1 does.
        if (!Approximately(std::abs(glm::dot(rotation, rect.Rotation())), 1))
            rect.SetRotation(rotation);
        _facedRotation = rotation;
        // Read after the turn, so that the canvas's own rotation does not pass for a move at the
        // next fitting.
        _facedVersion = rect.Version();
    }
}

void Canvas::Inherit(PaintState& state) const {
    // A branch sorted apart is not cut off by the masks above it.
    if (_overrideSorting)
        state.clip.reset();
}

void Canvas::OnCreate() {
    GetRectTransform()._canvas = this;
}

void Canvas::OnEnable() {
    ++fitChanges;
    UIComponent::OnEnable();
    Runtime::Get<CanvasSystem>().Add(*this);
    MarkSortingChanged();
    Fit();
}

void Canvas::OnDisable() {
    Runtime::Get<CanvasSystem>().Remove(*this);
    UIComponent::OnDisable();
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Field<&CanvasScaler::_reference>("reference");
    type.Field<&CanvasScaler::_match>("match");
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    ++fitChanges;
    _match = match;
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // Both sides are kept at 1 or more, so a screen or reference of size zero neither divides by
    // zero nor gives a scale of zero.
    const Vec2 ratio = glm::max(screenSize, 1.0f) / glm::max(_reference, 1.0f);
    // For ratios of 0.5 across and 1 down, no match gives 0.5, a match of 0 also 0.5, a match of 1
    // gives 1, and one of 0.5 about 0.71.
    return _match ? std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match) : std::min(ratio.x, ratio.y);
}

void SafeAreaAnchors::OnLateUpdate() {
    RectTransform& rect = RectTransform::Of(*this);
    // Anchors are fractions of the parent: a safe area that starts 100 pixels up a screen of 2000
    // gives 0.05.
    rect.SetAnchorMin(Screen::SafeArea().Min() / Vec2(Screen::Size()));
    rect.SetAnchorMax(Screen::SafeArea().Max() / Vec2(Screen::Size()));
}

void EdgeFade::Describe(Type<EdgeFade>& type) {
    type.Field<&EdgeFade::_margins>("margins");
    type.Field<&EdgeFade::_fade>("fade");
    type.Field<&EdgeFade::_reference>("reference");
}

// In a picture of 1080 by 1920 with a top margin of 200 and a fade of 100, a point at (540, 1670)
// has 50 units of room and gets 0.5. Without a fade it switches straight between 0 and 1.
float EdgeFade::Visibility(Vec2 point, Vec2 size, const Vec4& margins, float fade) {
    // The least room left to any of the four edges' margins.
    const float room = std::min(
        {point.x - margins.x, size.y - margins.y - point.y, size.x - margins.z - point.x, point.y - margins.w});
    return fade > 0 ? Clamp01(room / fade) : (room > 0 ? 1.f : 0.f);
}

void EdgeFade::OnLateUpdate() {
    CanvasGroup* group = Owner().GetComponent<CanvasGroup>();
    const Camera* camera = Camera::Main();
    if (!group || !camera)
        return;
    const Vec2 pixels(camera->PixelSize());
    const float scale = std::min(pixels.x / _reference.x, pixels.y / _reference.y);
    const Vec3 point = camera->WorldToScreenPoint(GetTransform().Position());
    // Checked before the division by the scale below; a depth of zero or less hides the branch
    // wherever the point falls on the screen.
    if (scale <= 0 || point.z <= 0) {
        group->SetAlpha(0);
        return;
    }
    group->SetAlpha(Visibility(Vec2(point) / scale, pixels / scale, _margins, _fade));
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Property<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha");
    type.Field<&CanvasGroup::_interactable>("interactable");
    type.Field<&CanvasGroup::_blocksRaycasts>("blocksRaycasts");
    type.AfterRead<&CanvasGroup::MarkPictureChanged>();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    // Starts at the object itself. One enabled group that is switched off is enough to refuse,
    // whatever the groups around it say, while disabled groups are passed over.
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (const auto* group = at->GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->_interactable)
            return false;
    return true;
}

void CanvasGroup::Inherit(PaintState& state) const {
    // Alphas multiply, so 0.5 inside 0.5 paints at 0.25. Once a group lets touches through, no
    // group below it can block them again.
    state.alpha *= _alpha;
    state.blocksRaycasts = state.blocksRaycasts && _blocksRaycasts;
}

void RectMask::Inherit(PaintState& state) const {
    const std::array<Vec3, 4> corners = GetRectTransform().WorldCorners();
    const Vec2 first = *state.worldToList * Vec4(corners[0], 1);
    const Vec2 opposite = *state.worldToList * Vec4(corners[2], 1);
    // The way into list space may flip an axis, so the two opposite corners are sorted first.
    Vec2 min = glm::min(first, opposite);
    Vec2 max = glm::max(first, opposite);
    if (state.clip) {
        min = glm::max(min, state.clip->Min());
        // Never lets the end fall before the start: an outer clip from 0 to 100 and a mask from
        // 150 to 200 leave a width of 0 at 150, not a negative one.
        max = glm::max(min, glm::min(max, state.clip->Max()));
    }
    state.clip = Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

void HitArea::Describe(Type<HitArea>& type) {
    type.Field<&HitArea::_reach>("reach");
}

bool HitArea::IsHit(Vec2 localPoint) const {
    // Negative insets grow the rectangle: a reach of 10 makes one 100 wide take touches over 120.
    return Insets{-_reach, -_reach, -_reach, -_reach}.Shrink(GetRectTransform().GetRect()).Contains(localPoint);
}

} // namespace Velkaro::Engine
