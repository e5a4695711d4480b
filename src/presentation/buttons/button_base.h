#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Core {

class ISoundService;

/// A button that sinks and darkens under the finger, and hands a drag over to the scroll view that it sits in.
/// It is dead until its owner initialises it.
class ButtonBase : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IDragHandler {
public:
    static void Describe(Type<ButtonBase>& type);

    void Initialize();
    void Dispose();

    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    bool IsParentCanvasInteractable() const;
    bool IsPressedDown() const { return _isPressedDown; }
    bool IsPointerInside() const { return _isPointerInside; }
    /// Game time.
    double TimeLastClick() const { return _timeLastClick; }
    /// Fades to a new resting colour.
    void SetColorBackground(Color color);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    SceneEvent<> onClick;
    /// When the release animation has ended.
    SceneEvent<> onClickReleased;

protected:
    static constexpr float SCALE_DURATION = 0.2f;

    void OnDisable() override;

    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void StartDrag(PointerEvent& event);
    virtual void StartClick();
    virtual void ReleaseClick();
    virtual void ShowClickDownAnimation(float duration);
    virtual void ShowClickReleasedAnimation(float duration);
    virtual void ShowClickAnimation();
    virtual void OnClickDetected();
    virtual void OnInteractableSet();

    /// Whether a release now counts as a click.
    bool IsClick() const { return _isInteractable && _isPointerInside && !_isDragging; }
    /// Lets the button up without clicking it.
    void EndPress();

private:
    void TintBackground(Color color, float duration);

    Ref<Image> _background;
    bool _changeSprite = false;
    std::shared_ptr<Sprite> _enabledSprite;
    std::shared_ptr<Sprite> _disabledSprite;
    bool _changeColor = false;
    Color _enabledColor;
    Color _disabledColor;
    Ref<UIParticleEmitter> _onClickedFx;
    bool _useCustomSound = false;
    std::string _soundName;
    Injected<ISoundService> _soundService;

    Ref<CanvasGroup> _parentCanvas;
    Ref<ScrollView> _parentScroll;
    Tween _colorTween;
    Color _originalColor;
    Vec2 _accumulatedDelta{0};
    double _timeLastClick = -std::numeric_limits<double>::infinity();
    bool _isInteractable = false;
    bool _isDragging = false;
    bool _isPressedDown = false;
    bool _isPointerInside = false;
};

/// Clicks at the press, and then again and again while it is held, faster and faster.
class ButtonRepeatable final : public ButtonBase {
public:
    static void Describe(Type<ButtonRepeatable>& type);

    /// Of the present press.
    int ClicksCount() const { return _clicksCount; }

private:
    void OnUpdate() override;
    void StartClick() override;
    void ReleaseClick() override { EndPress(); }
    void ShowClickAnimation() override;

    float _secondClickDelay = 0.5f;
    float _startClicksDelay = 0.2f;
    float _finalClicksDelay = 0.05f;
    int _clicksForFinalDelay = 25;
    float _clickFxMinDelay = 0.07f;

    int _clicksCount = 0;
    float _clickDelay = 0;
    std::optional<double> _timeLastClickFx;
};

} // namespace Velkaro::Core
