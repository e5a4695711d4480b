/*
 * Runs a menu through setup, showing, hiding, focus and disposal. Show and Hide only build a
 * sequence: the state changes when its callbacks run, with the derived class's animation between
 * them. Initialize has to come first, since it fetches the canvas and the canvas group that other
 * methods use unchecked. Gaining and losing focus drives the event subscriptions and leaves
 * visibility alone.
 */
#include "presentation/ui/menu.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/particle_system.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "model/game_dynamic_model.h"
#include "model/records/game_variable_model.h"
#include "presentation/ui/customizers.h"
#include "presentation/ui/ui_animations.h"

namespace Velkaro::Core {

namespace {

constexpr float PopupSeconds = 0.2f;
constexpr float PopupBounciness = 1.7f;

// Searches direct children only and returns the first with that name, or null.
const SceneObject* FindChild(const SceneObject& parent, const std::string& name) {
    const auto child = std::ranges::find(parent.Children(), name, &SceneObject::Name);
    return child == parent.Children().end() ? nullptr : *child;
}

} // namespace

void Menu::Describe(Type<Menu>& type) {
    type.Field<&Menu::onShow>("onShow");
    type.Field<&Menu::onHide>("onHide");
    type.Field<&Menu::onCloseButtonClicked>("onCloseButtonClicked");
    type.Field<&Menu::_closeButton>("closeButton");
    type.InjectOptional<&Menu::_gameDynamicModel>();
    type.InjectOptional<&Menu::_container>();
    type.Operation<&Menu::Show>("Show");
    type.Operation<&Menu::Hide>("Hide");
}

void Menu::Initialize() {
    if (_isInitialized)
        return;
    _canvas = GetComponent<Canvas>();
    _canvasGroup = GetComponent<CanvasGroup>();
    if (!_canvas || !_canvasGroup)
        throw Error("Menu {} needs a Canvas and a CanvasGroup", Owner().Path());
    // Runs before InitializeInternal, so a derived class finds its parts already customized there.
    TryCustomization();
    InitializeInternal();
    // Read after InitializeInternal, so a menu that deactivates its object there starts out
    // hidden.
    _isVisible = Owner().IsActiveInHierarchy();
    _isInitialized = true;
}

void Menu::Dispose() {
    UnSubscribeToEvents();
    DisposeInternal();
    _isInitialized = false;
}

void Menu::Tick(float deltaTime) {
    // Time doesn't count during the show animation, because _isVisible is set only in EndShow. It
    // still counts during the hide animation, until EndHide.
    if (!_isVisible)
        return;
    _visibleElapsedTime += deltaTime;
    TickInternal(deltaTime);
}

Sequence Menu::Show() {
    // Tested before visibility: while the show animation runs, _isVisible is still false and
    // wouldn't stop a second Show.
    if (_isTransitioning)
        return Refuse("is transitioning. Show operation ignored.");
    if (_isVisible)
        return Refuse("is already visible. Show operation ignored.");
    return Tweens::NewSequence()
        .AppendCallback({this, &Menu::BeginShow})
        .Append(ShowInternal())
        .AppendCallback({this, &Menu::EndShow});
}

Sequence Menu::Hide() {
    if (_isTransitioning)
        return Refuse("is transitioning. Hide operation ignored.");
    if (!_isVisible)
        return Refuse("is already hidden. Hide operation ignored.");
    return Tweens::NewSequence()
        .AppendCallback({this, &Menu::BeginHide})
        .Append(HideInternal())
        .AppendCallback({this, &Menu::EndHide});
}

// A refused caller still gets a sequence to chain on. The lambda keeps a view of the reason and
// runs later, so the text has to outlive the sequence, as the string literals passed here do.
Sequence Menu::Refuse(std::string_view reason) const {
    return Tweens::NewSequence().AppendCallback(
        {this, [this, reason] { Log::Warning("#UI# Element {} {}", Name(), reason); }});
}

void Menu::BeginShow() {
    Log::Message("#UI# Trying to show element {}", Name());
    PreShow();
    _isTransitioning = true;
    // Buttons stay dead until EndShow, but raycasts are blocked from the start, so taps don't
    // reach what lies beneath the menu.
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(true);
}

void Menu::EndShow() {
    Log::Message("#UI# Element {} finished showing.", Name());
    // The state is settled before PostShow and onShow, so a listener can call Hide at once without
    // being refused.
    _isVisible = true;
    _isTransitioning = false;
    _canvasGroup->SetInteractable(true);
    _visibleElapsedTime = 0;
    PostShow();
    onShow.Emit(*this);
}

void Menu::BeginHide() {
    Log::Message("#UI# Trying to hide element {}", Name());
    PreHide();
    _isTransitioning = true;
    // Raycasts stay blocked until EndHide, so taps during the animation don't fall through.
    _canvasGroup->SetInteractable(false);
}

void Menu::EndHide() {
    Log::Message("#UI# Element {} finished hidding.", Name());
    _isVisible = false;
    _isTransitioning = false;
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(false);
    PostHide();
    onHide.Emit(*this);
}

void Menu::ShowInstantly() {
    PreShow();
    _isVisible = true;
    _isTransitioning = false;
    ShowInstantlyInternal();
    PostShow();
}

void Menu::HideInstantly() {
    PreHide();
    _isVisible = false;
    _isTransitioning = false;
    HideInstantlyInternal();
    PostHide();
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

void Menu::SubscribeToEvents() {
    // Drops an earlier subscription first, so the close button isn't bound twice when this is
    // called again.
    UnSubscribeToEvents();
    if (_closeButton)
        _closeButton->onClick.Add({this, &Menu::OnCloseButtonClicked});
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void Menu::UnSubscribeToEvents() {
    // The flag is cleared before the hook runs, so a call without a subscription, or one made from
    // inside the hook, does nothing.
    if (!std::exchange(_isSubscribedToEvents, false))
        return;
    UnSubscribeToEventsInternal();
    if (_closeButton)
        _closeButton->onClick.Remove({this, &Menu::OnCloseButtonClicked});
}

void Menu::ChangeSortOrder(const std::string& layerName, int order) {
    // Taken once, before anything moves, so that canvases and particles all get the same shift.
    // Going from order 10 to 50 shifts by 40, and a child at 12 ends at 52.
    const int shift = order - SortingOrder();
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingLayer(layerName);
    for (Canvas* canvas : Owner().GetComponentsInChildren<Canvas>(Search::IncludeInactive))
        canvas->SetSortingOrder(canvas->SortingOrder() + shift);
    for (ParticleSystem* particles : Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
        particles->sortingOrder += shift;
}

int Menu::SortingOrder() const {
    return _canvas->SortingOrder();
}

void Menu::OnAndroidBackButtonClicked() {
    // Going through the button's event also reaches its other listeners. The menu's own event then
    // follows only while it is subscribed.
    if (_closeButton)
        _closeButton->onClick.Emit();
    else
        OnCloseButtonClicked();
}

void Menu::TryCustomization() {
    if (!_gameDynamicModel || !_container)
        return;
    // The prefix also matches longer names: "ShopMenu" finds "ShopMenuSmall.Title+LabelText" too,
    // which Customize drops by comparing the whole first part.
    for (const auto& variable : _gameDynamicModel->GetVariablesStartingWith(Name()))
        Customize(*variable);
}

void Menu::Customize(const GameVariableModel& variable) {
    // "ShopMenu.Header.Title+LabelText" gives the id "LabelText" and the path ShopMenu, Header,
    // Title. The walk below starts at index 1, because index 0 is the menu itself.
    const std::vector<std::string> parts = Strings::Split(variable.name, '+');
    const std::vector<std::string> path = Strings::Split(parts.front(), '.');
    if (parts.size() < 2 || path.size() < 2 || path.front() != Name())
        return;

    const SceneObject* target = &Owner();
    for (std::size_t i = 1; target && i < path.size(); ++i)
        target = FindChild(*target, path[i]);
    // A path that leads nowhere is passed over silently, whereas an unknown customizer id is
    // logged.
    if (!target)
        return;

    if (const ICustomizer* customizer = _container->TryResolve<ICustomizer>(parts[1]))
        customizer->ApplyVariableTo(target->GetTransform(), variable);
    else
        Log::Error("I can't find customizer for {}", parts[1]);
}

std::string Menu::ToString() const {
    return fmt::format("{} ({})", Name(), GetType().name);
}

void PopupMenu::Describe(Type<PopupMenu>& type) {
    type.Base<Menu>();
    type.Field<&PopupMenu::_contentArea>("contentArea");
}

Sequence PopupMenu::ShowInternal() {
    return Tweens::NewSequence()
        .Append(UIAnimations::FadeIn(Group(), PopupSeconds))
        .Join(UIAnimations::BouncyScaleIn(*_contentArea, PopupBounciness, PopupSeconds));
}

Sequence PopupMenu::HideInternal() {
    // Fade and scale run side by side for the same time. Each ends by deactivating its object, and
    // the parts of ShowInternal activate them again.
    return Tweens::NewSequence()
        .Append(UIAnimations::FadeOut(Group(), PopupSeconds))
        .Join(UIAnimations::BouncyScaleOut(*_contentArea, PopupBounciness, PopupSeconds));
}

} // namespace Velkaro::Core
