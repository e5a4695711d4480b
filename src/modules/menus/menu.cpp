/*
 * Runs the life of a menu: setup, focus, and showing or hiding, either animated or at once. `Show`
 * and `Hide` return sequences whose first and last callbacks change the state around the
 * animation, while the instant versions change it directly. Clicks on the close button are heard
 * only between gaining and losing focus. `Initialize` has to come first, as it finds the canvas,
 * the canvas group and the animation that the rest relies on.
 */
#include "modules/menus/menu.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/particle_system.h"
#include "engine/runtime/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "modules/buttons/basic_button.h"
#include "modules/menus/visibility_animation.h"

namespace Velkaro::Prototype {

void Menu::Describe(Type<Menu>& type) {
    type.Field<&Menu::_hideHeader>("hideHeader");
    type.Field<&Menu::closeButton>("closeButton");
    type.Field<&Menu::_visibilityAnimation>("visibilityAnimation");
}

void Menu::Initialize() {
    if (_isInitialized)
        return;
    _canvas = GetComponent<Canvas>();
    _canvasGroup = GetComponent<CanvasGroup>();
    if (!_visibilityAnimation)
        _visibilityAnimation = GetComponent<UIVisibilityAnimation>();
    _visibilityAnimation->Initialize();
    InitializeInternal();
    // A menu that is already active in the scene counts as visible, so its first `Show` is refused
    // and `Hide` works.
    _isVisible = Owner().IsActiveInHierarchy();
    _isInitialized = true;
}

void Menu::Dispose() {
    if (_visibilityAnimation)
        _visibilityAnimation->Dispose();
    UnSubscribeToEvents();
    DisposeInternal();
    _isInitialized = false;
}

void Menu::SubscribeToEvents() {
    // Removing first keeps repeated focus from adding the close handler twice, which would run it
    // twice for one click.
    UnSubscribeToEvents();
    if (SceneEvent<>* click = CloseClick())
        click->Add({this, &Menu::OnCloseButtonClicked});
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void Menu::UnSubscribeToEvents() {
    if (!_isSubscribedToEvents)
        return;
    UnSubscribeToEventsInternal();
    if (SceneEvent<>* click = CloseClick())
        click->Remove({this, &Menu::OnCloseButtonClicked});
    _isSubscribedToEvents = false;
}

void Menu::GainFocus() {
    _hasFocus = true;
    SubscribeToEvents();
    GainFocusInternal();
}

void Menu::LoseFocus() {
    _hasFocus = false;
    UnSubscribeToEvents();
    LoseFocusInternal();
}

// The state is tested when this is called but changes only when the sequence reaches
// `StartShowing`.
Sequence Menu::Show() {
    if (_isTransitioning)
        return Refuse("is transitioning. Show operation ignored.");
    if (_isVisible)
        return Refuse("is already visible. Show operation ignored.");
    return NewSequence()
        .AppendCallback({this, &Menu::StartShowing})
        .Append(_visibilityAnimation->Show())
        .AppendCallback({this, &Menu::FinishShowing});
}

Sequence Menu::Hide() {
    if (_isTransitioning)
        return Refuse("is transitioning. Hide operation ignored.");
    if (!_isVisible)
        return Refuse("is already hidden. Hide operation ignored.");
    return NewSequence()
        .AppendCallback({this, &Menu::StartHiding})
        .Append(_visibilityAnimation->Hide())
        .AppendCallback({this, &Menu::FinishHiding});
}

// Unlike `Show`, refuses nothing, and clears the transition flag so that a later `Show` or `Hide`
// is not turned away for it.
void Menu::ShowInstantly() {
    PreShow();
    _isVisible = true;
    _isTransitioning = false;
    _visibilityAnimation->ShowInstantly();
    ShowInstantlyInternal();
    PostShow();
}

void Menu::HideInstantly() {
    PreHide();
    _isVisible = false;
    _isTransitioning = false;
    _visibilityAnimation->HideInstantly();
    HideInstantlyInternal();
    PostHide();
}

void Menu::ChangeSortOrder(std::string_view layerName, int order) {
    // Taken before any order changes, and added to all alike so that their relative order holds:
    // moving a canvas from 10 to 100 takes a child at 12 to 102. Inactive children are included,
    // or they would appear at the old depth later.
    const int shift = order - _canvas->SortingOrder();
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingLayer(std::string(layerName));
    for (Canvas* canvas : Owner().GetComponentsInChildren<Canvas>(Search::IncludeInactive))
        canvas->SetSortingOrder(canvas->SortingOrder() + shift);
    for (ParticleSystem* particles : Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
        particles->sortingOrder += shift;
}

int Menu::SortingOrder() const {
    return _canvas->SortingOrder();
}

float Menu::VisibleElapsedTime() const {
    return static_cast<float>(Time::UnscaledNow() - _shownAt);
}

Sequence Menu::NewSequence() const {
    return Tweens::NewSequence().SetUnscaled().SetTarget(*this);
}

// Gives a sequence that only logs, so callers can use the result as they would any other. The text
// is built now and copied into the callback, which therefore does not need the menu.
Sequence Menu::Refuse(std::string_view reason) const {
    const std::string line = fmt::format("#UI# Element {} {}", Name(), reason);
    return NewSequence().AppendCallback({Unowned, [line] { Log::Write(LogLevel::Warning, line); }});
}

void Menu::StartShowing() {
    Log::Message("#UI# Trying to show element {}", Name());
    PreShow();
    _isTransitioning = true;
    // During the animation the menu's controls do not react, yet it already blocks raycasts, so
    // touches do not fall through to what lies behind.
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(true);
}

void Menu::FinishShowing() {
    Log::Message("#UI# Element {} finished showing.", Name());
    _isVisible = true;
    _isTransitioning = false;
    _canvasGroup->SetInteractable(true);
    _shownAt = Time::UnscaledNow();
    // Comes last, so that an override finds the menu visible and settled, and may already call
    // `Hide`.
    PostShow();
}

void Menu::StartHiding() {
    Log::Message("#UI# Trying to hide element {}", Name());
    PreHide();
    _isTransitioning = true;
    _canvasGroup->SetInteractable(false);
}

void Menu::FinishHiding() {
    Log::Message("#UI# Element {} finished hidding.", Name());
    _isVisible = false;
    _isTransitioning = false;
    _canvasGroup->SetInteractable(true);
    // Held until now so that the menu still catches touches while it fades from use.
    _canvasGroup->SetBlocksRaycasts(false);
    PostHide();
}

// Null without a close button. A `BasicButton` is preferred over a plain `Button`; without the
// first, the second must be there. Adding and removing the handler both go through here, so they
// reach the same event.
SceneEvent<>* Menu::CloseClick() const {
    if (!closeButton)
        return nullptr;
    if (auto* button = closeButton->GetComponent<BasicButton>())
        return &button->onClick;
    return &Ref(closeButton->GetComponent<Button>())->onClick;
}

} // namespace Velkaro::Prototype
