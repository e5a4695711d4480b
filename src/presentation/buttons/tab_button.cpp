/*
 * Runs a row of tabs in which selecting one deselects the rest. A tab changes its own look and
 * signals its selection; the group hears that, records the index, holds the other tabs for the
 * length of the transition and then frees them. Both sides share one duration, so the tabs are
 * freed at about the time the animation ends. Selecting through the group and tapping a tab meet
 * in TabButton::Select.
 */
#include "presentation/buttons/tab_button.h"

#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "presentation/ui/ui_animations.h"

namespace Velkaro::Core {

namespace {

constexpr float TransitionSeconds = 0.2f;

} // namespace

void TabButton::Describe(Type<TabButton>& type) {
    type.Base<ButtonBase>();
    type.Field<&TabButton::_nonSelectedArea>("nonSelectedArea");
    type.Field<&TabButton::_selectedArea>("selectedArea");
    type.Field<&TabButton::_resizableArea>("resizableArea");
    type.Field<&TabButton::_nonSelectedWidth>("nonSelectedWidth");
    type.Field<&TabButton::_selectedWidth>("selectedWidth");
}

void TabButton::Select() {
    _isSelected = true;
    ShowSelected();
    onSelected.Emit(*this);
}

void TabButton::Deselect() {
    _isSelected = false;
    ShowDeselected();
    onDeselected.Emit(*this);
}

Sequence TabButton::ShowSelected() {
    return Transition(*_selectedArea, *_nonSelectedArea, _nonSelectedWidth, _selectedWidth);
}

Sequence TabButton::ShowDeselected() {
    return Transition(*_nonSelectedArea, *_selectedArea, _selectedWidth, _nonSelectedWidth);
}

Sequence TabButton::Transition(CanvasGroup& shown, CanvasGroup& hidden, float fromWidth, float toWidth) {
    // Brings a transition that is still running to its end first, so that two sequences do not
    // pull at the same areas and width.
    _sequence.Complete();
    // An area with a LayoutElement is sized by its layout, so it needs the resize made for that;
    // others take the plain one.
    const auto resize = _resizableArea->GetComponent<LayoutElement>() ? UIAnimations::ResizeHorizontalLayout
                                                                      : UIAnimations::ResizeHorizontal;
    _sequence = Tweens::NewSequence()
                    .AppendCallback({this, [this] { _isTransitioning = true; }})
                    .Append(UIAnimations::FadeIn(shown, TransitionSeconds))
                    .Join(UIAnimations::FadeOut(hidden, TransitionSeconds))
                    .Join(resize(*_resizableArea, fromWidth, toWidth, TransitionSeconds))
                    .AppendCallback({this, [this] { _isTransitioning = false; }});
    return _sequence;
}

void TabButton::InitializeInternal() {
    // Empties the signals, so a second Initialize does not leave listeners from the first.
    DisposeInternal();
    _isSelected = false;
}

void TabButton::DisposeInternal() {
    onSelected.Clear();
    onDeselected.Clear();
}

void TabButton::OnClickDetected() {
    // IsClick is tested here as well as in the base, because Select runs before the base gets to
    // test it.
    if (_isTransitioning || _isSelected || !IsClick())
        return;
    // Selected before the base sends onClick, so click listeners find the new tab already
    // selected.
    Select();
    ButtonBase::OnClickDetected();
}

void TabButtonsGroup::Describe(Type<TabButtonsGroup>& type) {
    type.Field<&TabButtonsGroup::onTabSelected>("onTabSelected");
}

void TabButtonsGroup::Initialize() {
    _buttons.clear();
    for (TabButton* tab : Owner().GetComponentsInChildren<TabButton>(Search::IncludeInactive)) {
        _buttons.push_back(tab);
        tab->Initialize();
        // Has to follow the tab's Initialize, which clears onSelected and would drop this handler.
        tab->onSelected.Add({this, &TabButtonsGroup::OnTabButtonSelected});
    }
    Select(0);
}

void TabButtonsGroup::Dispose() {
    for (const Ref<TabButton>& tab : _buttons)
        tab->Dispose();
}

void TabButtonsGroup::Select(int index) {
    // Also covers a group without tabs, where the Select(0) of Initialize finds nothing to select.
    if (index >= 0 && index < std::ssize(_buttons))
        _buttons[index]->Select();
}

int TabButtonsGroup::FindIndex(const TabButton& tab) const {
    // Compares addresses, so it finds this very tab and not one that looks like it.
    const auto found = std::ranges::find(_buttons, &tab, &Ref<TabButton>::Get);
    return found == _buttons.end() ? -1 : static_cast<int>(found - _buttons.begin());
}

void TabButtonsGroup::OnTabButtonSelected(TabButton& tab) {
    // Stored before the sequence is made, because HoldOtherTabs reads it to know which tab to
    // leave alone.
    _selectedTabButtonIndex = FindIndex(tab);
    Tweens::NewSequence()
        .AppendCallback({this, &TabButtonsGroup::HoldOtherTabs})
        .AppendInterval(TransitionSeconds)
        .AppendCallback({this, &TabButtonsGroup::FreeTabs});
    if (_selectedTabButtonIndex != -1)
        onTabSelected.Emit(_selectedTabButtonIndex);
}

void TabButtonsGroup::HoldOtherTabs() {
    for (const Ref<TabButton>& tab : _buttons) {
        if (FindIndex(*tab) == _selectedTabButtonIndex)
            continue;
        // Keeps a tap on another tab from starting a second change during this one. The selected
        // tab needs no hold, as it ignores clicks while it is selected.
        tab->SetInteractable(false);
        if (tab->IsSelected())
            tab->Deselect();
    }
}

void TabButtonsGroup::FreeTabs() {
    for (const Ref<TabButton>& tab : _buttons)
        tab->SetInteractable(true);
}

} // namespace Velkaro::Core
