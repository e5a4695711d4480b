/*
 * Keeps live cells just for the part of the content that the viewport shows. Each late update
 * either reloads, after a change of source, or refreshes the visible range. A reload measures the
 * cells into `_starts` and sizes the content. A refresh turns the scroll offset into a range of
 * indexes, moves cells outside it from `_shown` to `_spare`, and has the source supply the missing
 * ones through `GetCellView`.
 */
#include "engine/ui/recycling_list.h"

#include "engine/reflect/type.h"
#include "engine/ui/rect_transform.h"

namespace Velkaro::Engine {

void RecyclingList::Describe(Type<RecyclingList>& type) {
    type.Field<&RecyclingList::_spacing>("spacing");
}

void RecyclingList::SetSource(IListSource* source) {
    _source = source;
    _stale = true;
}

void RecyclingList::ReloadData() {
    _stale = false;
    Recycle(0, 0);
    // Sizes 100 and 50 with a spacing of 10 give 0, 110, 170 and a content 160 long, as no gap
    // follows the last cell. Without cells just the 0 remains.
    _starts.assign(1, 0);
    const int count = _source ? _source->GetNumberOfCells(*this) : 0;
    for (int index = 0; index < count; ++index)
        _starts.push_back(_starts.back() + _source->GetCellViewSize(*this, index) + _spacing);
    View().Content().SetSize(Direction(), std::max(0.0f, _starts.back() - _spacing));
    ShowVisibleCells();
}

void RecyclingList::OnLateUpdate() {
    if (_stale)
        ReloadData();
    else
        ShowVisibleCells();
}

ScrollView& RecyclingList::View() const {
    return *Ref(GetComponent<ScrollView>());
}

LayoutAxis RecyclingList::Direction() const {
    return View().IsVertical() ? AxisY : AxisX;
}

// Matches spares by the address of their template, which the cast in `GetCellView` relies on.
ListCell& RecyclingList::TakeCell(const ListCell& cellTemplate) {
    const auto spare = std::ranges::find_if(
        _spare, [&](const Ref<ListCell>& cell) { return cell && cell->_template == &cellTemplate; });
    ListCell* cell = nullptr;
    if (spare != _spare.end()) {
        cell = spare->Get();
        _spare.erase(spare);
    } else {
        cell = &Instantiate(cellTemplate, &View().Content().Owner());
        cell->_template = &cellTemplate;
    }
    cell->Owner().SetActive(true);
    return *cell;
}

// Keeps indexes from `keepFrom` up to but not including `keepTo`, so (0, 0) keeps none. A
// reference whose cell is gone is dropped, not made a spare.
void RecyclingList::Recycle(int keepFrom, int keepTo) {
    std::erase_if(_shown, [&](const Ref<ListCell>& cell) {
        if (cell && cell->_dataIndex >= keepFrom && cell->_dataIndex < keepTo)
            return false;
        if (cell) {
            cell->Owner().SetActive(false);
            _spare.push_back(cell);
        }
        return true;
    });
}

void RecyclingList::ShowVisibleCells() {
    if (!_source || _starts.empty())
        return;
    const LayoutAxis axis = Direction();
    const RectTransform& content = View().Content();
    const Rect view = View().Viewport().GetRect();
    const Vec2 origin = content.LocalPosition();
    const float scrolled =
        axis == AxisX ? view.x - origin.x - content.GetRect().x : origin.y + content.GetRect().Max().y - view.Max().y;

    const auto startsUpTo = [&](float distance) {
        // Counts the cells that begin at or before the distance, leaving out the end entry. With
        // starts 0, 110, 170, a view from 120 to 160 gives 2 and 2, hence `from` 1 and `to` 2:
        // cell 1 alone.
        return static_cast<int>(std::upper_bound(_starts.begin(), _starts.end() - 1, distance) - _starts.begin());
    };
    const int from = std::max(0, startsUpTo(scrolled) - 1);
    const int to = startsUpTo(scrolled + view.Size()[axis]);
    // Must come before the loop, so that the cells just freed can serve the indexes that came into
    // sight.
    Recycle(from, to);

    for (int index = from; index < to; ++index) {
        if (std::ranges::any_of(_shown, [&](const Ref<ListCell>& cell) { return cell && cell->_dataIndex == index; }))
            continue;
        ListCell& cell = _source->GetCellView(*this, index);
        cell._dataIndex = index;
        _shown.push_back(&cell);

        RectTransform& rect = RectTransform::Of(cell);
        rect.SetAnchors(axis == AxisX ? AnchorPreset::FillLeft : AnchorPreset::FillTop);
        rect.Place(axis, _starts[index], _starts[index + 1] - _starts[index] - _spacing);
    }
}

} // namespace Velkaro::Engine
