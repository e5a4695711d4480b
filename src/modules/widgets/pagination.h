#pragma once

#include "engine/core/enum.h"
#include "engine/input/pointer_events.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

#include <optional>

namespace Velkaro::Prototype {

/// A row of dots, one for each page.
class PaginationDotsWidget : public Component {
public:
    static void Describe(Type<PaginationDotsWidget>& type);

    void SetNumDots(int num);
    void SelectDot(int index);

private:
    Ref<SceneObject> _container;
    Ref<SceneObject> _dotTemplate;
    Color _selectedColor;
    Color _unSelectedColor;
    std::vector<Ref<Image>> _dots;
};

// What a long drag does that still ends nearest to the current page: go back to it, or turn one page.
VELKARO_ENUM(ePaginationMode, CenterNearElement, Slide);

class IPaginationScrollHandler {
public:
    virtual ~IPaginationScrollHandler() = default;

    virtual void OnScroll() = 0;
    virtual void OnSelect(int index) = 0;
};

/// A component that makes its object a page.
class IPaginationScrollElementHandler {
public:
    virtual ~IPaginationScrollElementHandler() = default;

    virtual void OnScroll() = 0;
    virtual void OnSelect() = 0;
};

/// Makes the horizontal scroll view on its object come to rest on a page.
class PaginationScroll : public Component, public IDragHandler {
public:
    static void Describe(Type<PaginationScroll>& type);

    /// Finds the pages anew, and fades in on the first.
    void Refresh();
    /// Scrolls to a page.
    void Select(int index);
    /// Makes a page the current one and tells of it, without scrolling.
    void SelectElement(int index);
    void SetHandler(Ref<IPaginationScrollHandler> handler) { _handler = std::move(handler); }

    /// A page's normalised scroll position.
    float GetPoint(int index) const;
    /// The page nearest to a normalised position; the earlier of two that are as near.
    int NearPoint(float value) const;
    CanvasGroup& Content() const { return *_content; }

    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    int PageCount() const {
        return _paginationScrollElements ? static_cast<int>(_paginationScrollElements->size()) : 0;
    }
    bool TakesDrags() const;
    void ShowFirstPage();

    Ref<ScrollView> _scrollRect;
    Ref<CanvasGroup> _content;
    Ref<PaginationDotsWidget> _paginationDotsWidget;
    ePaginationMode _behaviourWhenSameElement = ePaginationMode::Slide;
    /// In pixels.
    float _minDeltaToSlide = 150;

    Ref<IPaginationScrollHandler> _handler;
    std::optional<std::vector<Ref<IPaginationScrollElementHandler>>> _paginationScrollElements;
    Sequence _sequence;
    int _currentIndex = 0;
    Vec2 _delta{0};
};

} // namespace Velkaro::Prototype
