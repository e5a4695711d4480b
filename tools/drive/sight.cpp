/*
 * Works out what a player could see and tap by walking the active objects of the loaded scenes,
 * then the debug controls. Names are filtered first; Look then drops what is faded out or off the
 * screen, clips the rest and hit-tests its middle. FindInWorld has a walk of its own, which
 * returns the objects themselves and tests neither visibility nor reach. Nothing is kept between
 * calls, so a result describes only the moment it was taken.
 */
#include "sight.h"

#include "engine/debug_gui/debug_gui.h"
#include "engine/input/event_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "script.h"

namespace Velkaro::Drive {

namespace {

constexpr float FaintestAlpha = 0.01f;

Rect Between(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// Its size is negative where the two lie apart.
Rect Overlap(const Rect& a, const Rect& b) {
    // Repeated overlaps only raise the minimum and lower the maximum, so a rect that a mask has
    // cut away entirely stays negative until Look rejects it.
    return Between(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

template <class T>
T* Running(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// Alphas multiply up the hierarchy: groups of 0.1 and 0.05 give 0.005, which is below the limit
// although neither is alone. A disabled canvas anywhere above hides the object whatever its alpha.
bool IsFadedOut(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const Canvas* canvas = above->GetComponent<Canvas>(); canvas && !canvas->IsEnabled())
            return true;
        if (const CanvasGroup* group = Running<CanvasGroup>(*above))
            alpha *= group->Alpha();
    }
    return alpha < FaintestAlpha;
}

Rect UnmaskedRect(const RectTransform& element) {
    Rect rect = element.ScreenRect();
    // Starts at the parent, since an element's own mask does not clip the element here.
    for (const RectTransform* above = element.ParentRect(); above; above = above->ParentRect())
        if (Running<RectMask>(above->Owner()))
            rect = Overlap(rect, above->ScreenRect());
    return rect;
}

/// Around the object's own collider, which a tap has to hit, or else around the colliders and meshes below it.
std::optional<Rect> ProjectedRect(const SceneObject& object) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;

    std::vector<Bounds> boxes;
    const auto add = [&](const auto& parts) {
        for (const auto* part : parts)
            if (part->IsEnabled())
                boxes.push_back(part->WorldBounds());
    };
    // Disabled parts add no box, so an object whose own colliders are all disabled also falls back
    // to what lies below it.
    add(object.GetComponents<Collider>());
    if (boxes.empty()) {
        add(object.GetComponentsInChildren<Collider>());
        add(object.GetComponentsInChildren<MeshRenderer>());
    }
    if (boxes.empty())
        return std::nullopt;

    // The limits start inverted so that the first corner replaces both. If every corner is behind
    // the camera they stay so, the width comes out negative, and Look treats the object as out of
    // sight.
    Vec2 min(1e9f);
    Vec2 max(-1e9f);
    for (const Bounds& box : boxes) {
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner number choose the minimum or maximum on each axis: 5 is
            // binary 101, so x and z are at the maximum and y at the minimum.
            const Vec3 point =
                camera->WorldToScreenPoint(box.Min() + box.size * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
            if (point.z > 0) {
                min = glm::min(min, Vec2(point));
                max = glm::max(max, Vec2(point));
            }
        }
    }
    return Between(min, max);
}

bool AnswersTaps(const SceneObject& object) {
    // A running Selectable decides alone: while it refuses input, a collider or handler on the
    // same object does not make up for it.
    if (const Selectable* control = Running<Selectable>(object))
        return control->AcceptsInput();
    return Running<Collider>(object) ||
           ((Events::Handles<IPointerClickHandler>(&object) || Events::Handles<IPointerDownHandler>(&object)) &&
            CanvasGroup::AllowsInteraction(object));
}

bool IsReachable(const SceneObject& object, Vec2 point) {
    const std::vector<PointerHit> hits = EventSystem::Current().RaycastAll(point);
    // Only the front hit counts, so anything lying over the object blocks it. A hit on one of its
    // descendants still counts, as with an icon on a button.
    return !hits.empty() && hits.front().object->IsInside(object);
}

std::optional<Sighting> Look(const SceneObject& object) {
    const RectTransform* element = RectTransform::Find(object);
    if (element && IsFadedOut(object))
        return std::nullopt;

    Sighting sighting{object.Path(), element ? UnmaskedRect(*element) : ProjectedRect(object)};
    // Without a rect there is no point to test, so the object is reported as neither reachable nor
    // tappable. That differs from the empty result, which means out of sight.
    if (!sighting.rect)
        return sighting;
    sighting.rect = Overlap(*sighting.rect, Between({0, 0}, Screen::Size()));
    // An element from x = -100 to -20 is cut to start at 0 and end at -20, a width of -20. A size
    // of exactly zero is kept.
    if (sighting.rect->width < 0 || sighting.rect->height < 0)
        return std::nullopt;

    if (const Label* label = Running<Label>(object))
        sighting.text = label->PlainText();
    // The middle is that of the clipped part: an element from x = -100 to 100 is tested at 50, not
    // at the screen's edge.
    sighting.reachable = IsReachable(object, sighting.rect->Center());
    sighting.tappable = sighting.reachable && AnswersTaps(object);
    return sighting;
}

bool EndsLike(const std::string& path, std::string_view name) {
    // The added slashes make whole path parts match: "Button" finds "Menu/Button" but not
    // "Menu/OkButton".
    const std::string ending = name.starts_with('/') ? std::string(name) : "/" + std::string(name);
    return ("/" + path).ends_with(ending) || ("/" + Strings::Replace(path, "(Clone)", "")).ends_with(ending);
}

/// What to collect: an empty name takes in everything. Asking only for what answers taps spares the hit tests of
/// everything else, which are most of the cost of looking around.
struct Wanted {
    std::string_view name;
    bool onlyTappable = false;
};

/// A name with `*` or `?` is a pattern for the object's own name; any other is its name or the end of its path.
bool IsNamed(const SceneObject& object, std::string_view name) {
    if (name.find_first_of("*?") == std::string_view::npos) {
        const std::string_view lastPart = name.substr(name.rfind('/') + 1);
        // The cheap test of the name spares building most paths. It compares only the beginning,
        // so that "Row" still lets "Row(Clone)" through to EndsLike.
        return object.Name().starts_with(lastPart) && EndsLike(object.Path(), name);
    }
    const std::string pattern(name);
    return Matches(pattern, object.Name()) || Matches(pattern, Strings::Replace(object.Name(), "(Clone)", ""));
}

void CollectInWorld(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    // Stopping at a RectTransform leaves out everything below it too.
    if (!object.IsActiveSelf() || RectTransform::Find(object))
        return;
    if (IsNamed(object, name))
        found.push_back(&object);
    for (SceneObject* child : object.Children())
        CollectInWorld(*child, name, found);
}

void Collect(const SceneObject& object, const Wanted& wanted, std::vector<Sighting>& found) {
    if (!object.IsActiveSelf())
        return;
    if ((wanted.name.empty() || IsNamed(object, wanted.name)) && (!wanted.onlyTappable || AnswersTaps(object)))
        if (std::optional<Sighting> sighting = Look(object); sighting && (!wanted.onlyTappable || sighting->tappable))
            found.push_back(std::move(*sighting));
    // Children are visited even when their parent was not taken, because each is judged by itself.
    for (const SceneObject* child : object.Children())
        Collect(*child, wanted, found);
}

std::vector<Sighting> Collect(const Wanted& wanted) {
    std::vector<Sighting> found;
    for (const Scene* scene : Scenes::Loaded())
        for (const SceneObject* root : scene->Roots())
            Collect(*root, wanted, found);
    // Overlay controls belong to no scene and get no hit test; being interactive stands for both
    // reachable and tappable.
    for (const DebugGui::Control& control : DebugGui::ShownControls())
        if (const std::string path = "DebugGui/" + control.name;
            (wanted.name.empty() || EndsLike(path, wanted.name)) && (!wanted.onlyTappable || control.interactive))
            found.push_back({path, control.screenRect, control.text, control.interactive, control.interactive});
    return found;
}

} // namespace

std::vector<Sighting> LookAround() {
    return Collect(Wanted{});
}

std::vector<Sighting> LookForTappable() {
    return Collect(Wanted{.onlyTappable = true});
}

std::vector<SceneObject*> FindInWorld(std::string_view name) {
    std::vector<SceneObject*> found;
    for (const Scene* scene : Scenes::Loaded())
        for (SceneObject* root : scene->Roots())
            CollectInWorld(*root, name, found);
    return found;
}

std::optional<Sighting> LookFor(std::string_view name) {
    const std::vector<Sighting> found = Collect(Wanted{name});
    // Taking the maximum of an empty range is undefined, so this check has to come first.
    if (found.empty())
        return std::nullopt;
    // Of equals, `max` gives the first.
    return std::ranges::max(found, {}, [](const Sighting& one) { return std::pair(one.reachable, one.tappable); });
}

} // namespace Velkaro::Drive
