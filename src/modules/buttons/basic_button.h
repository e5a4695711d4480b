#pragma once

#include "engine/input/pointer_events.h"
#include "engine/render/fwd.h"
#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "kernel/fwd.h"
#include "modules/widgets/base_widget.h"
#include "presentation/fwd.h"

namespace Velkaro::Prototype {

/// The button of the game screens. It answers a press with motion and a sound, hands a drag on to the list that it is
/// in, and tells scripts of each click: "UI/BUTTON/<name>", then "ON_BUTTON_CLICKED".
class BasicButton : public BaseWidget,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public IDragHandler {
public:
    static void Describe(Type<BasicButton>& type);

    /// Pixels of travel that turn a press into a drag.
    static constexpr float DRAG_DELTA_THRESHOLD = 20;
    static constexpr std::string_view BUTTON_TXT_EVENT_FORMAT = "UI/BUTTON/{0}";

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// The colour that the background rests at.
    virtual void SetColorBackground(Color color);

    bool IsPressedDown() const { return _isPressedDown; }
    bool IsPointerInside() const { return _isPointerInside; }
    bool IsDragThresholdPassed() const { return glm::length(_acumulatedDelta) >= DRAG_DELTA_THRESHOLD; }
    /// In game time.
    double TimeLastClick() const { return _timeLastClick; }
    /// The nearest one above unless set.
    const Ref<ScrollView>& ParentScroll() const { return _parentScroll; }
    void SetParentScroll(Ref<ScrollView> scroll) { _parentScroll = std::move(scroll); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    /// The button has a threshold of its own, and needs to see all of the travel.
    void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    SceneEvent<> onClick;
    SceneEvent<> onClickStarted;
    /// These two come with or without a click, and whenever the pointer leaves: after the animation, and at once.
    SceneEvent<> onClickReleased;
    SceneEvent<> onClickReleasedImmediately;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void OnCreate() override;
    void OnDisable() override;

    virtual float ClickAnimationDuration() const { return 0.2f; }
    virtual void StartClick();
    virtual void ReleaseClick(bool valid);
    virtual void ShowClickFxFeedback();
    virtual void PlaySound();
    virtual void OnClickInvoke() { onClick.Emit(); }
    virtual void OnInteractableSet();
    virtual void OnStartDragInternal() {}
    virtual void OnEndDragInternal() {}
    virtual void TrySetParentComponentsInternal() {}
    virtual Sequence ShowClickDownAnimationInternal();
    virtual Sequence ShowClickReleasedAnimationInternal();

    /// Its own flag, and those of the groups above it: a menu's buttons rest while it comes or goes.
    bool AcceptsInput() const;
    /// Whether letting go now would be a click.
    bool IsHeld() const { return _isPressedDown && _isPointerInside && !_isDragging && AcceptsInput(); }
    void OnClickDetected();
    void ShowClickDownAnimation();
    /// An empty handle for a button that is not animated.
    Sequence ShowClickReleasedAnimation();
    /// Towards the pressed scale and colour, on scaled time.
    Sequence PressedLook(float seconds, Ease ease, float easeAmount = DefaultOvershoot);

    Injected<Core::ISoundService> _soundService;
    Ref<Image> _background;
    Color _originalColor;
    bool _isPressedDown = false;

private:
    void TrySetParentComponents();
    void ForwardToScroll(void (IDragHandler::*handler)(PointerEvent&), PointerEvent& event) const;
    Transform& ScaleTarget() const { return _targetScaleTransform ? *_targetScaleTransform : GetTransform(); }

    Injected<Core::ITxtEventService> _txtEventService;
    bool _interactable = true;
    bool _greyOut = false;
    bool _changeSprite = false;
    std::shared_ptr<Sprite> _enabledSprite;
    std::shared_ptr<Sprite> _disabledSprite;
    bool _changeColor = false;
    Color _enabledColor;
    Color _disabledColor;
    bool _changeMaterial = false;
    std::shared_ptr<Material> _enabledMaterial;
    std::shared_ptr<Material> _disabledMaterial;
    bool _animateOnClick = true;
    bool _animateScaleOnClick = true;
    bool _animateColorOnClick = false;
    Ref<Transform> _targetScaleTransform;
    float _targetScale = 0.95f;
    Color _targetColor{0, 0, 0};
    float _targetColorIntensity = 0.25f;
    bool _playCustomSound = false;
    std::string _soundName;
    Ref<UIParticleEmitter> _onClickedFx;
    bool _forceDragDetection = false;

    bool _isPointerInside = false;
    bool _isDragging = false;
    Vec2 _acumulatedDelta{0};
    Sequence _clickSequence;
    bool _parentsRetrievalAttempDone = false;
    Ref<ScrollView> _parentScroll;
    double _timeLastClick = 0;
};

} // namespace Velkaro::Prototype
