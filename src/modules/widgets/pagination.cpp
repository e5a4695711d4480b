/*
 * Gathers the pages of a horizontal scroll view and brings it to rest on one of them after a drag.
 * Pages are spread evenly over the scroll range from 0 to 1, which lets GetPoint and NearPoint
 * convert between page and position. OnEndDrag chooses a page, Select scrolls to it, and
 * SelectElement tells the page, the dots and the handler. Refresh has to come first, since drags
 * are not acted on until there is a page list.
 */
#include "modules/widgets/pagination.h"

#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"

#include <cmath>

namespace Velkaro::Prototype {

void PaginationDotsWidget::Describe(Type<PaginationDotsWidget>& type) {
    type.Field<&PaginationDotsWidget::_container>("container");
    type.Field<&PaginationDotsWidget::_dotTemplate>("dotTemplate");
    type.Field<&PaginationDotsWidget::_selectedColor>("selectedColor");
    type.Field<&PaginationDotsWidget::_unSelectedColor>("unSelectedColor");
}

void PaginationDotsWidget::SetNumDots(int num) {
    while (std::ssize(_container->Children()) < num)
        Instantiate(*_dotTemplate, _container.Get());
    // Spare dots are switched off, not destroyed: going from 5 to 3 hides the last two, and a
    // later 5 shows them again.
    for (int index = 0; SceneObject * dot : std::vector(_container->Children()))
        dot->SetActive(index++ < num);
    const auto dots = _container->GetComponentsInChildren<Image>();
    _dots.assign(dots.begin(), dots.end());
}

void PaginationDotsWidget::SelectDot(int index) {
    for (int position = 0; const Ref<Image>& dot : _dots)
        dot->SetColor(position++ == index ? _selectedColor : _unSelectedColor);
}

void PaginationScroll::Describe(Type<PaginationScroll>& type) {
    type.Field<&PaginationScroll::_scrollRect>("scrollRect");
    type.Field<&PaginationScroll::_content>("content");
    type.Field<&PaginationScroll::_paginationDotsWidget>("paginationDotsWidget");
    type.Field<&PaginationScroll::_behaviourWhenSameElement>("behaviourWhenSameElement");
    type.Field<&PaginationScroll::_minDeltaToSlide>("minDeltaToSlide");
}

void PaginationScroll::Refresh() {
    _content->SetAlpha(0);
    _sequence.Complete();
    const auto pages = _scrollRect->Content().Owner().GetComponentsInChildren<IPaginationScrollElementHandler>();
    _paginationScrollElements.emplace(pages.begin(), pages.end());
    _sequence = Tweens::NewSequence()
                    .AppendInterval(0.1f)
                    .AppendCallback({this, &PaginationScroll::ShowFirstPage})
                    .Append(Tweens::Fade(*_content, 1, 0.1f));
}

void PaginationScroll::Select(int index) {
    if (!_scrollRect->IsEnabled())
        return;
    // A scroll still under way, or the view's own momentum, would pull against the new one.
    Tweens::Kill(*_scrollRect);
    _scrollRect->StopMovement();
    SelectElement(index);
    Tweens::ScrollHorizontally(*_scrollRect, GetPoint(index), 0.3f).SetEase(Ease::OutBack);
}

void PaginationScroll::SelectElement(int index) {
    _currentIndex = index;
    if (PageCount() == 0)
        return;
    // A page out of range throws here, after it has become the current index.
    _paginationScrollElements->at(index)->OnSelect();
    if (_paginationDotsWidget)
        _paginationDotsWidget->SelectDot(index);
    if (_handler)
        _handler->OnSelect(index);
}

float PaginationScroll::GetPoint(int index) const {
    // Of 5 pages, page 2 lies at 2 / 4 = 0.5. A single page lies at 0, which avoids dividing by
    // zero.
    return PageCount() > 1 ? static_cast<float>(index) / static_cast<float>(PageCount() - 1) : 0;
}

int PaginationScroll::NearPoint(float value) const {
    int nearest = 0;
    for (int page = 1; page < PageCount(); ++page)
        if (std::abs(GetPoint(page) - value) < std::abs(GetPoint(nearest) - value))
            nearest = page;
    return nearest;
}

void PaginationScroll::OnDrag(PointerEvent& event) {
    _delta += event.delta;
    if (!TakesDrags())
        return;
    if (_handler)
        _handler->OnScroll();
    // Goes through a copy, so that a page may cause a Refresh, which replaces the list.
    for (const auto& page : std::vector(*_paginationScrollElements))
        page->OnScroll();
}

void PaginationScroll::OnEndDrag(PointerEvent&) {
    if (!TakesDrags())
        return;
    const float travel = std::exchange(_delta, Vec2(0)).x;
    int page = NearPoint(_scrollRect->HorizontalNormalizedPosition());
    // On page 2 of 5, a drag of 200 to the left that still ends nearest to page 2 turns to page 3,
    // and one to the right to page 1. The clamp holds at the first and last page, and its upper
    // bound stays at 0 when there are none.
    if (page == _currentIndex && _behaviourWhenSameElement == ePaginationMode::Slide &&
        std::abs(travel) > _minDeltaToSlide)
        page = Clamp(page + (travel > 0 ? -1 : 1), 0, std::max(PageCount() - 1, 0));
    Select(page);
    Tweens::Scale(GetTransform(), 1, 0.1f);
}

bool PaginationScroll::TakesDrags() const {
    // An empty list still takes drags; only one that was never gathered doesn't.
    return _paginationScrollElements && _scrollRect->IsEnabled();
}

void PaginationScroll::ShowFirstPage() {
    _scrollRect->SetHorizontalNormalizedPosition(0);
    // The dots have to exist before SelectElement colours the first.
    if (_paginationDotsWidget)
        _paginationDotsWidget->SetNumDots(PageCount());
    SelectElement(0);
}

} // namespace Velkaro::Prototype
