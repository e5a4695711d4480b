#pragma once

#include "engine/ui/button.h"

namespace Velkaro::Engine {

class Label;

/// One text out of several, chosen from a list that opens on a tap.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first, without telling anyone.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Clamps.
    void SetValue(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& event) override;

    SceneEvent<int> onValueChanged;

private:
    void OnEnable() override;
    void OnDisable() override { Hide(); }
    void ShowCaption() const;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<SceneObject> _list;
    /// An inactive button inside the list, copied for each option.
    Ref<Button> _item;
    /// The path, from an item, of what shows only on the chosen one.
    std::string _check;
    std::vector<Ref<SceneObject>> _items;
};

} // namespace Velkaro::Engine
