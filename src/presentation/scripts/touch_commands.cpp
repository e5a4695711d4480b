/*
 * Commands that guide and restrict touch: they show a pointing hand, narrow taps to one object,
 * scroll a view or release a button. `Parse` stores what the line says, and `Process` looks
 * objects up when the command's turn comes, so a target may appear after launch. FILTER_FINDABLE
 * is the exception and searches in `Parse`. The click command builds on the point command and
 * shares its pointer options and its waits.
 */
#include "presentation/scripts/touch_commands.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "presentation/scripts/targetable.h"
#include "presentation/scripts/txt_command_ports.h"
#include "presentation/ui/input_constants.h"

namespace Velkaro::Core {

namespace {

/// In the event's place: the event is named like the target.
constexpr std::string_view NULL_EVENT = "_";

} // namespace

void TxtCommandPoint::Describe(Type<TxtCommandPoint>& type) {
    type.Base<TxtCommandTargetable>();
    type.Inject<&TxtCommandPoint::_pointerService>();
}

void TxtCommandPoint::Parse(std::string_view line) {
    const CommandTokens tokens = GetParsedLine(line);
    _targetTag = tokens.Text(1);
    // A quoted "HIDE" arrives here as "_", so an object of that name can still be pointed at.
    _isHideCommand = _targetTag == "HIDE";
    if (!_isHideCommand)
        ParsePointer(tokens, 2);
}

Routine TxtCommandPoint::Process() {
    if (_isHideCommand)
        co_await HidePointer();
    else if (const Ref<Transform> target = ParseTarget(_targetTag))
        co_await ShowPointer(*target);
}

// "POINT door FOLLOW" works, since a word that is no vector gives a zero offset. Once an offset is
// given, the token behind it must be an integer: "POINT door (0,50,0) 0 FOLLOW".
void TxtCommandPoint::ParsePointer(const CommandTokens& tokens, std::size_t offsetIndex) {
    if (tokens.Has(offsetIndex))
        _offset = tokens.Vector3(offsetIndex);
    if (tokens.Has(offsetIndex + 1))
        _type = tokens.Int(offsetIndex + 1);
    _isFollow = tokens.HasFlag("FOLLOW");
}

Wait TxtCommandPoint::ShowPointer(Transform& target) {
    return UntilCalledBack([&](Action<> shown) {
        // Interface targets come first, so FOLLOW changes nothing for them. A followed world
        // object gets no pointer type.
        if (RectTransform::Find(target.Owner()))
            _pointerService->PointToInterface(target, _offset, _type, shown);
        else if (_isFollow)
            _pointerService->FollowWorldObject(target.Owner(), _offset, shown);
        else
            _pointerService->PointToWorld(target, _offset, _type, shown);
    });
}

Wait TxtCommandPoint::HidePointer() {
    return UntilCalledBack([this](Action<> hidden) { _pointerService->HidePointers(hidden); });
}

void TxtCommandClick::Describe(Type<TxtCommandClick>& type) {
    type.Base<TxtCommandPoint>();
    type.InjectOptional<&TxtCommandClick::_cameraService>();
    type.Inject<&TxtCommandClick::_selectService>();
    type.Inject<&TxtCommandClick::_eventService>();
}

void TxtCommandClick::Parse(std::string_view line) {
    const CommandTokens tokens = GetParsedLine(line);
    _targetTag = tokens.Text(1);
    // "CLICK door _ NO_POINTER" waits for the event "door" without a hand. To give an offset,
    // token 3 needs a filler: "CLICK door opened _ (0,50,0) 1".
    _event = tokens.Has(2) && tokens.Text(2) != NULL_EVENT ? tokens.Text(2) : _targetTag;
    _pointerEnabled = !tokens.Has(3) || tokens.Text(3) != "NO_POINTER";
    ParsePointer(tokens, 4);
}

Routine TxtCommandClick::Process() {
    const Ref<Transform> target = ParseTarget(_targetTag);
    if (!target)
        co_return;
    // Copied before the waits, so the lock below does not depend on the target still being there.
    const std::string targetName = target->Name();
    // Listening starts before the pointer is shown, or an event during that wait would be missed.
    _eventService->AddListener(*this);
    if (_cameraService)
        _cameraService->Lock();
    if (_pointerEnabled) {
        HoldScrollView(*target);
        co_await ShowPointer(*target);
    }
    // When the event came while the pointer was being shown, `OnEvent` has already blocked all
    // taps, and this lock would open the target again.
    if (!_eventReached)
        _selectService->Lock(targetName);
    co_await Until([this] { return _eventReached; });

    _eventService->RemoveListener(*this);
    co_await HidePointer();
    OnFinish();
}

void TxtCommandClick::OnEvent(std::string_view eventName) {
    if (eventName != _event)
        return;
    // Blocks taps at once, as the routine still has to wake up and hide the pointer.
    _selectService->Lock(InputConstants::LOCK_ALL_FILTER);
    _eventReached = true;
}

void TxtCommandClick::OnFinish() {
    // Runs after the click and again when the script ends. The exchange empties the reference, so
    // the second call does nothing; if the script is cut off earlier, the engine's call is the one
    // that frees the view.
    if (const Ref<ScrollView> held = std::exchange(_parentScroll, nullptr))
        held->SetEnabled(true);
}

void TxtCommandClick::HoldScrollView(const Transform& target) {
    ScrollView* view = target.Owner().GetComponentInParent<ScrollView>();
    // A view that was already disabled is not taken, so `OnFinish` cannot enable what this command
    // did not disable.
    if (!view || !view->IsEnabled())
        return;
    _parentScroll = view;
    view->SetEnabled(false);
}

void TxtCommandFilterInput::Describe(Type<TxtCommandFilterInput>& type) {
    type.InjectOptional<&TxtCommandFilterInput::_cameraService>();
    type.Inject<&TxtCommandFilterInput::_selectService>();
}

void TxtCommandFilterInput::Parse(std::string_view line) {
    _targetToFilter = CommandTokens(line).Text(1);
}

Routine TxtCommandFilterInput::Process() {
    if (_cameraService)
        _cameraService->Lock();
    // Replaces the filter that the engine set just before this command.
    _selectService->Lock(_targetToFilter);
    co_return;
}

// With the tag "shop" on the object ShopButton, the filter becomes "ShopButton". If no tag
// matches, the word itself stays and is used as an object name.
void TxtCommandFilterInputByComponent::Parse(std::string_view line) {
    TxtCommandFilterInput::Parse(line);
    const std::vector<ComponentFindable*> findables = Scenes::FindComponents<ComponentFindable>();
    if (const auto found = std::ranges::find(findables, _targetToFilter, &ComponentFindable::tag);
        found != findables.end())
        _targetToFilter = (*found)->Name();
}

void TxtCommandReleaseButton::Parse(std::string_view line) {
    _buttonToRelease = CommandTokens(line).Text(1);
}

Routine TxtCommandReleaseButton::Process() {
    PointerEvent blank;
    Events::Send(Scenes::FindObject(_buttonToRelease), &IPointerUpHandler::OnPointerUp, blank);
    co_return;
}

void TxtCommandScroll::Parse(std::string_view line) {
    const CommandTokens tokens = GetParsedLine(line);
    _targetTag = tokens.Text(1);
    // A position that is no number counts as 0, the bottom.
    _value = tokens.Float(2);
    if (tokens.Has(3))
        _duration = tokens.Float(3);
}

Routine TxtCommandScroll::Process() {
    const Ref<Transform> target = ParseTarget(_targetTag);
    if (!target)
        co_return;
    const Ref<ScrollView> view = target->GetComponent<ScrollView>();
    const Tween scrolling = Tweens::ScrollVertically(*view, _value, _duration);
    co_await scrolling;
}

} // namespace Velkaro::Core
