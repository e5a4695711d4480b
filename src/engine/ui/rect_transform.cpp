/*
 * Resolves anchors, pivot and offsets into a size and a local position, and keeps layouts and
 * painted pictures up to date. Setters end in Resolve, which passes a new size or pivot down to
 * the child rectangles at once. Layout is deferred instead: MarkLayoutDirty flags the path up to
 * the top and drops cached measurements, and RebuildLayout later walks down from there, one axis
 * after the other. Picture changes are recorded as rising stamps that PictureStamp compares along
 * the ancestors.
 */
#include "engine/ui/rect_transform.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Velkaro::Engine {

namespace {

/// The class is final, so its table tells it apart from a plain transform without a cast.
RectTransform* AsRect(Transform* transform) {
    return transform && &transform->GetType() == &TypeOf<RectTransform>() ? static_cast<RectTransform*>(transform)
                                                                          : nullptr;
}

/// The camera that an element is seen through; null on a screen canvas.
const Camera* CameraOf(const SceneObject& object) {
    // An object under no canvas also gets null, and the callers then take its world coordinates as
    // pixels.
    const Canvas* canvas = Canvas::RootOf(object);
    return canvas && canvas->Space() == CanvasSpace::World ? Camera::Main() : nullptr;
}

/// Each change to a picture takes a new stamp, so one painted at a stamp is up to date for as long as its tree keeps
/// it.
std::uint64_t NewPictureStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

// Relies on the order of the names, three to a row from the top: Right is 5, so x is 5 % 3 = 2 and
// y is 2 - 5 / 3 = 1, which halves to (1, 0.5).
Vec2 ToFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

Rect Insets::Shrink(const Rect& rect) const {
    return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
}

void Codec<Insets>::Read(Insets& insets, const Json& source, Reader&) {
    // An empty array must be refused before the lambda takes an index modulo its size. The modulo
    // repeats a pair: [8, 4] gives left 8, top 4, right 8, bottom 4.
    if (source.IsArray() && source.Size() != 2 && source.Size() != 4)
        throw ParseError("expected one, two or four numbers");
    const auto at = [&](std::size_t i) {
        return (source.IsArray() ? source.Items()[i % source.Size()] : source).AsFloat();
    };
    insets = {at(0), at(1), at(2), at(3)};
}

Json Codec<Insets>::Write(const Insets& insets) {
    return Json::MakeArray({insets.left, insets.top, insets.right, insets.bottom});
}

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Transform>();
    type.Property<nullptr, &RectTransform::SetAnchors>("anchor");
    type.Property<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>("anchorMin");
    type.Property<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>("anchorMax");
    type.Property<&RectTransform::Pivot, &RectTransform::SetPivot>("pivot");
    type.Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("position");
    type.Property<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("size");
    type.Property<nullptr, &RectTransform::SetWidth>("width");
    type.Property<nullptr, &RectTransform::SetHeight>("height");
    // SetMargin only stores the insets, because their effect depends on the anchors and the pivot;
    // ApplyMargin turns them into size and position once those are known.
    type.Property<&RectTransform::Margin, &RectTransform::SetMargin>("margin");
    type.Operation<&RectTransform::SetActive>("SetActive");
    type.AfterRead<&RectTransform::ApplyMargin>();
}

RectTransform* RectTransform::Find(const SceneObject& object) {
    return AsRect(&object.GetTransform());
}

RectTransform& RectTransform::Of(const SceneObject& object) {
    RectTransform* rect = Find(object);
    if (!rect)
        throw Error("{} needs a RectTransform", object.Path());
    return *rect;
}

RectTransform* RectTransform::ParentRect() const {
    return AsRect(Parent());
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    Change(_anchorMin, anchor);
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    Change(_anchorMax, anchor);
}

void RectTransform::SetAnchors(AnchorPreset preset) {
    // The first nine presets match Alignment in order, which permits the cast below. The stripes
    // count from FillTop: 0, 1 and 2 give y = 1, 0.5 and 0, and 3, 4 and 5 give x = 0, 0.5 and 1.
    // Fill keeps both axes stretched.
    const int stripe = static_cast<int>(preset) - static_cast<int>(AnchorPreset::FillTop);
    if (stripe < 0) {
        _anchorMin = _anchorMax = ToFraction(static_cast<Alignment>(preset));
    } else {
        _anchorMin = Vec2(0);
        _anchorMax = Vec2(1);
        if (preset < AnchorPreset::FillLeft)
            _anchorMin.y = _anchorMax.y = 1 - stripe / 2.0f;
        else if (preset < AnchorPreset::Fill)
            _anchorMin.x = _anchorMax.x = (stripe - 3) / 2.0f;
    }
    // The pivot moves to the middle of the anchors, so FillTop gets (0.5, 1).
    _pivot = (_anchorMin + _anchorMax) / 2.0f;
    ApplyMargin();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Change(_pivot, pivot);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Change(_anchoredPosition, position);
}

void RectTransform::SetSizeDelta(Vec2 size) {
    Change(_sizeDelta, size);
}

// Solves the position formula of Resolve for the anchored position, so the next Resolve arrives at
// the same place. With a screen size, Resolve does not use the anchored position.
void RectTransform::OnSetLocalPosition(const Vec3& position) {
    if (!_screenSize) {
        const Rect anchors = AnchorRect();
        _anchoredPosition = Vec2(position) - anchors.Min() - anchors.Size() * _pivot;
    }
}

// The inverse of OffsetMin and OffsetMax: with a centred pivot, (10, 10) and (110, 60) give a size
// delta of (100, 50) and an anchored position of (60, 35).
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
    Resolve();
}

// The anchors already contribute their distance: if they span 300, a length of 200 needs a size
// delta of -100.
void RectTransform::SetSize(LayoutAxis axis, float length) {
    Vec2 sizeDelta = _sizeDelta;
    sizeDelta[axis] = length - AnchorRect().Size()[axis];
    SetSizeDelta(sizeDelta);
}

// Leaves the other axis alone, so the width and height passes do not disturb each other. On y the
// start counts down from the top: start 10 and length 40 with a centred pivot give -10 - 20 = -30.
void RectTransform::Place(LayoutAxis axis, float start, float length) {
    _anchorMin[axis] = _anchorMax[axis] = axis == AxisX ? 0 : 1;
    _sizeDelta[axis] = length;
    _anchoredPosition[axis] = axis == AxisX ? start + length * _pivot.x : -start - length * (1 - _pivot.y);
    Resolve();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = GetRect().Min();
    const Vec2 max = GetRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::ScreenRect() const {
    const Camera* camera = CameraOf(Owner());
    // Inverted extremes, so the first corner replaces both.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec3& corner : WorldCorners()) {
        const Vec2 point = camera ? camera->WorldToScreenPoint(corner) : corner;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Camera* camera = CameraOf(Owner());
    if (!camera)
        return InverseTransformPoint({screenPoint, Position().z});
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // The element's own plane. A ray that misses it falls back to the point at the far clip
    // distance, so there is a result in any case.
    const Plane plane{Forward(), -glm::dot(Forward(), Position())};
    return InverseTransformPoint(ray.PointAt(plane.Raycast(ray).value_or(camera->farClip)));
}

// The largest wish counts for each value, and the result is cached until MarkLayoutDirty clears
// it. Overrides run in a second loop so that the order of the components cannot let a plain wish
// undo one.
LayoutSize RectTransform::Measure(LayoutAxis axis) const {
    if (!_measured[axis]) {
        LayoutSize size;
        for (const UIComponent* component : _uiComponents) {
            LayoutSize wish;
            component->Measure(axis, wish);
            size = {std::max(size.min, wish.min), std::max(size.preferred, wish.preferred),
                    std::max(size.flexible, wish.flexible)};
        }
        for (const UIComponent* component : _uiComponents)
            component->OverrideMeasure(axis, size);
        // An override can leave the minimum above the preferred length: 120 and 80 become 120 and
        // 120.
        size.preferred = std::max(size.preferred, size.min);
        _measured[axis] = size;
    }
    return *_measured[axis];
}

// Climbs to the top even past rectangles that are already dirty, since Measure may have filled
// their caches again without clearing the flag. Arrange also needs the flag on each ancestor to
// get down to this one.
void RectTransform::MarkLayoutDirty() {
    for (RectTransform* rect = this; rect; rect = rect->ParentRect()) {
        rect->_layoutDirty = true;
        rect->_measured = {};
    }
    MarkPictureChanged();
}

// A world canvas is painted in the space of its topmost rectangle, so a move of the whole tree leaves its picture as
// it was, unless a scale of 0 hides or shows it. Below the top, a move that comes from above has been told by the
// rectangle that moved, where the picture changes. A canvas inside another is painted apart, and the one above takes
// in its picture unless a scale of 0 hides it: only then does its move change that one's picture.
void RectTransform::OnMoved(bool itself) {
    const bool shrunkAway = LocalScale().x == 0 || LocalScale().y == 0;
    // Recorded before any return, so that the next move is compared with the current scale even
    // when this one came from above.
    const bool hiddenOrShown = std::exchange(_shrunkAway, shrunkAway) != shrunkAway;
    if (RectTransform* parent = ParentRect()) {
        if (!itself)
            return;
        MarkPictureChanged();
        if (PaintsApart() && hiddenOrShown)
            parent->MarkPictureChanged();
        return;
    }
    if (!_canvas || _canvas->Space() != CanvasSpace::World) {
        MarkPictureChanged();
        return;
    }
    if (hiddenOrShown)
        MarkPictureChanged();
}

// The stamp goes to the nearest canvas above, as each canvas is painted apart and shows nothing of those below it. A
// change above every one of them reaches them all, as each of them looks up to the top of its tree.
void RectTransform::MarkPictureChanged() {
    RectTransform* rect = this;
    for (; !rect->PaintsApart(); rect = rect->ParentRect())
        if (!rect->ParentRect())
            break;
    rect->_pictureStamp = NewPictureStamp();
}

// New stamps exceed all earlier ones, so a change here or in any ancestor raises this maximum.
std::uint64_t RectTransform::PictureStamp() const {
    std::uint64_t stamp = _pictureStamp;
    for (const RectTransform* rect = ParentRect(); rect; rect = rect->ParentRect())
        stamp = std::max(stamp, rect->_pictureStamp);
    return stamp;
}

bool RectTransform::PaintsApart() const {
    const Canvas* canvas = OwnCanvas();
    return canvas && canvas->IsActiveAndEnabled();
}

// Starts at the top because a parent's layout may set the size that this one has to work with.
void RectTransform::RebuildLayout() {
    if (RectTransform* parent = ParentRect())
        return parent->RebuildLayout();
    LayOutTree();
}

void RectTransform::LayOutTree() {
    Arrange(AxisX);
    Arrange(AxisY);
}

void RectTransform::Arrange(LayoutAxis axis) {
    // An inactive object keeps its flag, so its layout is still due when it becomes active.
    if (!_layoutDirty || !Owner().IsActiveInHierarchy())
        return;
    // The own size comes first, as the groups divide it among the children. The children follow
    // once they have been placed.
    for (UIComponent* component : _uiComponents)
        component->FitSelf(axis);
    for (UIComponent* component : _uiComponents)
        component->ArrangeChildren(axis);
    for (const SceneObject* child : Owner().Children())
        if (RectTransform* rect = Find(*child))
            rect->Arrange(axis);
    // Written last because FitSelf and Place can raise the flag again through MarkLayoutDirty. It
    // stays set after the widths so that the pass for the heights does not return early.
    _layoutDirty = axis == AxisX;
}

void RectTransform::OnParentChanged() {
    Canvas::TreesChanged();
    if (_canvas)
        _canvas->Fit();
    Resolve();
    // Resolve marks the layout only when size or pivot changed, but the new ancestors must take in
    // this rectangle even at the same size.
    MarkLayoutDirty();
}

// On stretched axes the margin is worked out from the current offsets; on the others the stored
// value is returned.
Insets RectTransform::Margin() const {
    const glm::bvec2 stretched = glm::notEqual(_anchorMin, _anchorMax);
    const Vec2 min = glm::mix(_margin.Min(), OffsetMin(), stretched);
    const Vec2 max = glm::mix(_margin.Max(), -OffsetMax(), stretched);
    return {min.x, max.y, max.x, min.y};
}

void RectTransform::ApplyMargin() {
    for (const LayoutAxis axis : {AxisX, AxisY}) {
        if (_anchorMin[axis] == _anchorMax[axis])
            continue;
        // Margins of 10 left and 20 right give a size delta of -30, so a parent 300 wide with
        // anchors at 0 and 1 leaves 270. With a centred pivot the position is 10 - 15 = -5.
        _sizeDelta[axis] = -_margin.Total()[axis];
        _anchoredPosition[axis] = _margin.Min()[axis] + _sizeDelta[axis] * _pivot[axis];
    }
    Resolve();
}

// One NaN component rejects the whole value; NaN differs even from itself, so Resolve would see a
// change each time.
void RectTransform::Change(Vec2& member, Vec2 value) {
    if (member == value || glm::any(glm::isnan(value)))
        return;
    member = value;
    Resolve();
}

// Given in the parent's space, whose origin is the parent's pivot. Without a parent it is empty,
// so the size delta alone makes the size.
Rect RectTransform::AnchorRect() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return {};
    const Vec2 min = parent->GetRect().Min() + parent->_size * _anchorMin;
    const Vec2 size = parent->_size * (_anchorMax - _anchorMin);
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::Resolve() {
    const Rect anchors = AnchorRect();
    const Vec2 size = _screenSize.value_or(anchors.Size() + _sizeDelta);
    // A screen-sized rectangle has its lower left corner at the origin: 1920 by 1080 with a
    // centred pivot and scale 1 sits at (960, 540).
    const Vec2 position =
        _screenSize ? size * _pivot * Vec2(LocalScale()) : anchors.Min() + anchors.Size() * _pivot + _anchoredPosition;
    if (position != Vec2(LocalPosition()))
        StoreLocalPosition({position, LocalPosition().z});
    // Children depend on this size and pivot but not on the position, so a mere move stops here.
    // The pivot is compared as well because it shifts the rectangle in its own space.
    if (size == _size && _pivot == _resolvedPivot)
        return;

    // Stored before the loop, because the children read the size through AnchorRect.
    _size = size;
    _resolvedPivot = _pivot;
    MarkLayoutDirty();
    for (const SceneObject* child : Owner().Children())
        if (RectTransform* rect = Find(*child))
            rect->Resolve();
}

template struct Detail::OutOfLineRefCodec<RectTransform>;

} // namespace Velkaro::Engine
