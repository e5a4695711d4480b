#pragma once

#include "engine/ui/ui_component.h"

namespace Velkaro::Engine {

VELKARO_ENUM(CanvasSpace, Screen, World);

class Camera;

/// The root of a piece of interface. Inside another canvas it sorts its part apart from the rest if it overrides the
/// sorting, and is painted apart all the same, so that a part that changes often does not paint the rest again.
/// World canvases are seen through the main camera, in front of the world and behind every screen canvas.
class Canvas final : public UIComponent {
public:
    static void Describe(Type<Canvas>& type);

    /// The outermost canvas that an object is in; null when it is in none.
    static Canvas* RootOf(const SceneObject& object);

    Canvas();
    ~Canvas() override;

    /// The outermost canvas that this one is in: itself, unless it lies inside another.
    Canvas& Root() const { return *Place().root.Get(); }
    bool IsRoot() const { return &Root() == this; }
    CanvasSpace Space() const { return _space; }
    void SetSpace(CanvasSpace space);
    /// Pixels for one unit of the root canvas.
    float ScaleFactor() const;

    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides);
    /// Back to front: "Background", "Default" (and any other name), "UI", "Overlay".
    const std::string& SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(std::string layer) { _sortingLayer = std::move(layer); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Makes a root canvas cover the screen, or face the camera, now rather than at the next layout.
    void Fit();
    /// The same, with the main camera and its rotation found already.
    void Fit(const Camera* main, const Quat& mainRotation);
    /// Differs after each change other than a move that may change what `Fit` does.
    static std::uint64_t FitChanges();

    /// Brings the layouts of the whole tree of rectangles that it hangs in up to date.
    void RebuildLayout() const;
    /// Differs after each change to what it paints: its branch, less those of the canvases below that are sorted
    /// apart, as seen through what lies above it.
    std::uint64_t PictureStamp() const;
    /// The rectangle that its own hangs from; null at the top of the tree.
    RectTransform* ParentRect() const;

    void Inherit(PaintState& state) const override;

private:
    friend class RectTransform;

    /// Where a canvas hangs, as it was when nothing had yet changed that could move it into another tree.
    struct Placing {
        /// Looked for again once it has gone: a canvas destroyed before it was ever created leaves without a change
        /// to the count.
        Ref<Canvas> root;
        RectTransform* top = nullptr;
        std::uint64_t treesVersion = 0;
    };

    /// Each rectangle that moves to another parent, and each canvas that comes to an object or leaves it, may change
    /// where any canvas hangs.
    static void TreesChanged();
    const Placing& Place() const;
    void MarkSortingChanged() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { TreesChanged(); }

    CanvasSpace _space = CanvasSpace::Screen;
    bool _faceCamera = true;
    bool _overrideSorting = false;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    /// The camera's rotation and the canvas's pose when it last faced the camera.
    Quat _facedRotation{0, 0, 0, 0};
    std::uint32_t _facedVersion = 0;
    mutable Placing _placing;
};

/// Scales a screen canvas from the size it was designed at. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    /// 0 scales with the screen's width, 1 with its height. Until it is set, the whole design always fits.
    std::optional<float> MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    Vec2 ReferenceResolution() const { return _reference; }

    float ScaleFor(Vec2 screenSize) const;

private:
    Vec2 _reference{1080, 1920};
    std::optional<float> _match;
};

/// Keeps the anchors of its rectangle, whose parent covers the screen, clear of notches and rounded corners.
class SafeAreaAnchors final : public Component {
private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;
};

/// Fades, disables or lets touches through a whole branch. Each of the three is inherited.
class CanvasGroup final : public UIComponent {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// Whether every group from this object upwards is interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { SetPictureMember(_alpha, Clamp01(alpha)); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Inherit(PaintState& state) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// Fades a world canvas out as the point that it stands on nears the edges of the main camera's picture, where a
/// heads-up display keeps its buttons, so that what hangs in the world never seems to sit under them. The margins are
/// design units of the `reference` frame that the screen fits, left, top, right and bottom; the branch comes back over
/// `fade` more. It sets the alpha of the `CanvasGroup` on its object.
class EdgeFade final : public Component {
public:
    static void Describe(Type<EdgeFade>& type);

    /// 1 at least `fade` inside the margins of a picture of `size` design units, 0 on or beyond them, and in between
    /// along the way; `point` counts from the lower left.
    static float Visibility(Vec2 point, Vec2 size, const Vec4& margins, float fade);

private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;

    Vec4 _margins{0};
    float _fade = 100;
    Vec2 _reference{1080, 1920};
};

/// Cuts drawing and touches off at the edges of its rectangle.
class RectMask final : public UIComponent {
public:
    void Inherit(PaintState& state) const override;
};

/// Takes touches without drawing anything.
class HitArea final : public UIComponent {
public:
    static void Describe(Type<HitArea>& type);

    bool IsHit(Vec2 localPoint) const override;

private:
    /// How far it reaches beyond the rectangle.
    float _reach = 0;
};

} // namespace Velkaro::Engine
