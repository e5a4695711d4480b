/*
 * Keeps a chosen index into a list of texts and builds the open list afresh from a template button
 * at each opening. A tap toggles between Show and Hide; a tap on an item closes the list and hands
 * the item's index to SetValue, which updates the caption and emits onValueChanged. _items holds
 * the copies of the open list and is emptied by Hide.
 */
#include "engine/ui/dropdown.h"

#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace Velkaro::Engine {

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>();
    type.Field<&Dropdown::_options>("options");
    type.Field<&Dropdown::_value>("value");
    type.Field<&Dropdown::_caption>("caption");
    type.Field<&Dropdown::_list>("list");
    type.Field<&Dropdown::_item>("item");
    type.Field<&Dropdown::_check>("check");
    type.Field<&Dropdown::onValueChanged>("onValueChanged");
    type.Operation<&Dropdown::Hide>("Hide");
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open items carry indices into the old options, so they go before the options are replaced.
    Hide();
    _options = std::move(options);
    _value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // With no options the upper bound is max(0, -1) = 0, so the index becomes 0.
    index = Clamp(index, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    // The exchange stores the new index and yields the old one, so choosing the present value
    // again emits nothing.
    if (std::exchange(_value, index) == index)
        return;
    ShowCaption();
    onValueChanged.Emit(index);
}

std::string Dropdown::SelectedText() const {
    // Describe exposes _value as a plain field, which skips the clamp in SetValue, hence the range
    // check.
    return _value >= 0 && _value < std::ssize(_options) ? _options[_value] : std::string();
}

void Dropdown::Show() {
    Hide();
    _list->SetActive(true);
    for (int index = 0; index < std::ssize(_options); ++index) {
        Button& item = Instantiate(*_item, _item->Owner().Parent());
        item.Owner().SetName(fmt::format("Item {}", index));
        item.Owner().SetActive(true);
        Ref(item.Owner().GetComponentInChildren<Label>())->SetText(_options[index]);
        if (SceneObject* check = _check.empty() ? nullptr : item.Owner().Find(_check))
            check->SetActive(index == _value);
        item.onClick.Add({this, [this, index] {
                              Hide();
                              SetValue(index);
                          }});
        _items.push_back(&item.Owner());
    }
    // However long the list, it opens with the chosen item in sight.
    auto* scroll = _list->GetComponentInChildren<ScrollView>();
    if (scroll && _value < std::ssize(_items))
        scroll->SetNormalizedPosition(scroll->NormalizedPositionOf(*_items[_value]->GetComponent<RectTransform>()));
}

void Dropdown::Hide() {
    // _items is emptied before the first item is switched off, so a nested Hide finds nothing left
    // to destroy.
    for (const Ref<SceneObject>& item : std::exchange(_items, {})) {
        if (item)
            item->SetActive(false);
        Destroy(item);
    }
    if (_list)
        _list->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!AcceptsInput())
        return;
    PlaySound();
    if (_list->IsActiveSelf())
        Hide();
    else if (!_options.empty())
        Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    ShowCaption();
}

void Dropdown::ShowCaption() const {
    if (_caption)
        _caption->SetText(SelectedText());
}

} // namespace Velkaro::Engine
