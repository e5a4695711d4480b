#pragma once

#include "presentation/buttons/button_base.h"

namespace Velkaro::Core {

/// A tab, which widens and changes its face when it is selected.
class TabButton final : public ButtonBase {
public:
    static void Describe(Type<TabButton>& type);

    void Select();
    void Deselect();
    Sequence ShowSelected();
    Sequence ShowDeselected();

    bool IsSelected() const { return _isSelected; }
    bool IsTransitioning() const { return _isTransitioning; }

    /// Initialising and disposing the tab empties both.
    Signal<TabButton&> onSelected;
    Signal<TabButton&> onDeselected;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void OnClickDetected() override;

    Sequence Transition(CanvasGroup& shown, CanvasGroup& hidden, float fromWidth, float toWidth);

    Ref<CanvasGroup> _nonSelectedArea;
    Ref<CanvasGroup> _selectedArea;
    Ref<CanvasGroup> _resizableArea;
    float _nonSelectedWidth = 0;
    float _selectedWidth = 0;
    Sequence _sequence;
    bool _isSelected = false;
    bool _isTransitioning = false;
};

/// Keeps one of the tabs below it selected.
class TabButtonsGroup final : public Component {
public:
    static void Describe(Type<TabButtonsGroup>& type);

    /// Initialises the tabs too, and selects the first.
    void Initialize();
    void Dispose();
    /// An index without a tab does nothing.
    void Select(int index);
    /// -1 for a tab of another group.
    int FindIndex(const TabButton& tab) const;
    int SelectedTabButtonIndex() const { return _selectedTabButtonIndex; }

    SceneEvent<int> onTabSelected;

private:
    void OnTabButtonSelected(TabButton& tab);
    void HoldOtherTabs();
    void FreeTabs();

    std::vector<Ref<TabButton>> _buttons;
    int _selectedTabButtonIndex = 0;
};

} // namespace Velkaro::Core
