/*
 * Gives a Toggle two looks, each with its own size, sprite and colours, and reports its changes as
 * separate events for on and off. The toggle owns the state, and this class holds no copy of it,
 * so the two cannot disagree.
 */
#pragma once

#include "engine/audio/fwd.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Core {

/// A look for the `Toggle` on its object: it expands and shows its name while it is on.
class ButtonToggle : public Component {
public:
    static void Describe(Type<ButtonToggle>& type);

    // Does the same as the first frame does; calling it only makes the subscription earlier.
    void Initialize() { SubscribeToEvents(); }
    void SubscribeToEvents();
    void UnSubscribeToEvents();

    Toggle& GetToggle() const;
    void Select();
    void Deselect();
    bool IsSelected() const;
    bool Interactable() const;
    void SetInteractable(bool interactable);

    // These three change neither the toggle's value nor send events.
    Sequence ShowPressedAnimation(float duration);
    Sequence ShowSelectedAnimation(float duration);
    Sequence ShowDeselectedAnimation(float duration);

    /// Both carry true.
    SceneEvent<bool> onSelected;
    SceneEvent<bool> onDeselected;

protected:
    // An override that leaves out the base call loses both the animation and the event.
    virtual void OnSelected();
    virtual void OnDeselected();

private:
    void OnFirstFrame() override { SubscribeToEvents(); }
    void OnValueChanged(bool isOn);
    Sequence Recolor(Color background, Color content, float duration);

    // The element and the background must be set; the label, icon, name group and audio source may
    // be left empty.
    Ref<LayoutElement> _element;
    Ref<Label> _label;
    Ref<Image> _icon;
    Ref<Image> _background;
    Ref<CanvasGroup> _nameGroup;
    Vec2 _normalSize{0};
    std::shared_ptr<Sprite> _normalBackground;
    Color _normalBackgroundColor;
    Color _normalLabelColor;
    Vec2 _expandedSize{0};
    std::shared_ptr<Sprite> _expandedBackground;
    Color _expandedBackgroundColor;
    Color _expandedLabelColor;
    Ref<AudioSource> _audioSource;
};

} // namespace Velkaro::Core
