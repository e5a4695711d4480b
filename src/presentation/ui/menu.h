#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Core {

class IGameDynamicModel;
class Menu;
struct GameVariableModel;

using MenuEvent = SceneEvent<Menu&>;

/// A screen that comes and goes by tween sequences. Its object carries a `Canvas` and a `CanvasGroup`.
/// Focus is independent of visibility: it listens to its buttons only while it has it.
class Menu : public Component {
public:
    static void Describe(Type<Menu>& type);

    /// Once, until it is disposed. It counts as visible if its object is active.
    void Initialize();
    virtual void Dispose();
    void Tick(float deltaTime);

    /// These play by themselves. One that is refused only logs a warning.
    Sequence Show();
    Sequence Hide();
    /// These raise no event.
    void ShowInstantly();
    void HideInstantly();

    void GainFocus();
    void LoseFocus();
    void SubscribeToEvents();
    void UnSubscribeToEvents();

    /// Keeps the distances between the orders inside the menu.
    void ChangeSortOrder(const std::string& layerName, int order);
    int SortingOrder() const;

    virtual void OnAndroidBackButtonClicked();
    void OnCloseButtonClicked() { onCloseButtonClicked.Emit(*this); }

    /// Applies the game variables named like "ShopMenu.Header.Title+LabelText": a path from this object, and the id of
    /// an `ICustomizer`.
    void TryCustomization();

    bool IsInitialized() const { return _isInitialized; }
    bool IsSubscribedToEvents() const { return _isSubscribedToEvents; }
    bool IsVisible() const { return _isVisible; }
    bool IsTransitioning() const { return _isTransitioning; }
    bool HasFocus() const { return _hasFocus; }
    /// Seconds ticked since it finished showing.
    float VisibleElapsedTime() const { return _visibleElapsedTime; }
    /// Its name and class, for the log.
    std::string ToString() const;

    MenuEvent onShow;
    MenuEvent onHide;
    MenuEvent onCloseButtonClicked;

protected:
    CanvasGroup& Group() const { return *_canvasGroup; }

    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void SubscribeToEventsInternal() {}
    virtual void UnSubscribeToEventsInternal() {}
    virtual Sequence ShowInternal() = 0;
    virtual Sequence HideInternal() = 0;
    virtual void ShowInstantlyInternal() {}
    virtual void HideInstantlyInternal() {}
    virtual void PreShow() {}
    virtual void PostShow() {}
    virtual void PreHide() {}
    virtual void PostHide() {}
    virtual void TickInternal(float /*deltaTime*/) {}
    virtual void GainFocusInternal() {}
    virtual void LoseFocusInternal() {}

private:
    void BeginShow();
    void EndShow();
    void BeginHide();
    void EndHide();
    Sequence Refuse(std::string_view reason) const;
    void Customize(const GameVariableModel& variable);

    Ref<Button> _closeButton;
    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<Container> _container;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    bool _isInitialized = false;
    bool _isSubscribedToEvents = false;
    bool _isVisible = false;
    bool _isTransitioning = false;
    bool _hasFocus = false;
    float _visibleElapsedTime = 0;
};

/// A menu that fades in while its content pops up.
class PopupMenu : public Menu {
public:
    static void Describe(Type<PopupMenu>& type);

protected:
    Sequence ShowInternal() override;
    Sequence HideInternal() override;

private:
    Ref<CanvasGroup> _contentArea;
};

} // namespace Velkaro::Core
