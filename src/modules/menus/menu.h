#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Prototype {

class UIVisibilityAnimation;

/// A screen that a `MenuStack` shows. Its object has a canvas and a canvas group. It listens to its buttons only while
/// it is subscribed, which the stack lets it be exactly while it has the focus.
class Menu : public Component {
public:
    static void Describe(Type<Menu>& type);

    /// Once, until `Dispose`. A menu whose object is active counts as visible.
    void Initialize();
    void Dispose();
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void GainFocus();
    void LoseFocus();
    void Tick(float deltaTime) { TickInternal(deltaTime); }

    /// On unscaled time. The flags change only as the sequence plays, and a refused one merely logs why.
    /// None of these four activates or deactivates the object.
    Sequence Show();
    Sequence Hide();
    void ShowInstantly();
    void HideInstantly();

    /// Canvases and particles inside keep their distance above the menu.
    void ChangeSortOrder(std::string_view layerName, int order);
    int SortingOrder() const;

    bool HideHeader() const { return _hideHeader; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsSubscribedToEvents() const { return _isSubscribedToEvents; }
    bool IsVisible() const { return _isVisible; }
    bool IsTransitioning() const { return _isTransitioning; }
    bool HasFocus() const { return _hasFocus; }
    /// Unscaled seconds since the last show finished.
    float VisibleElapsedTime() const;

    virtual void OnCloseButtonClicked() { onCloseButtonClicked(); }
    virtual void Refresh() {}

    /// What closes the menu. The stack sets it once the menu is shown.
    Action<> onCloseButtonClicked;

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void SubscribeToEventsInternal() {}
    virtual void UnSubscribeToEventsInternal() {}
    virtual void ShowInstantlyInternal() {}
    virtual void HideInstantlyInternal() {}
    virtual void PreShow() {}
    virtual void PostShow() {}
    virtual void PreHide() {}
    virtual void PostHide() {}
    virtual void TickInternal(float /*deltaTime*/) {}
    virtual void GainFocusInternal() {}
    virtual void LoseFocusInternal() {}

    /// An object with a `BasicButton` or a plain `Button`; may be none.
    Ref<SceneObject> closeButton;

private:
    Sequence NewSequence() const;
    Sequence Refuse(std::string_view reason) const;
    void StartShowing();
    void FinishShowing();
    void StartHiding();
    void FinishHiding();
    SceneEvent<>* CloseClick() const;

    bool _hideHeader = false;
    Ref<UIVisibilityAnimation> _visibilityAnimation;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    bool _isInitialized = false;
    bool _isSubscribedToEvents = false;
    bool _isVisible = false;
    bool _isTransitioning = false;
    bool _hasFocus = false;
    double _shownAt = 0;
};

} // namespace Velkaro::Prototype
