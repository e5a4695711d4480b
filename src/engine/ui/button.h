#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/image.h"

namespace Velkaro::Engine {

/// The base of the controls: it can be switched off, looks so, and answers with a sound.
class Selectable : public Component, public IPointerDownHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag, and those of the groups above it.
    bool AcceptsInput() const;

    /// Takes the press, so that nothing further up does.
    void OnPointerDown(PointerEvent&) override {}

protected:
    void OnEnable() override { ShowState(); }
    void PlaySound() const;

private:
    void ShowState();

    bool _interactable = true;
    /// Turns grey while the control is off.
    Ref<Image> _background;
    std::string _sound = "ui_click";
};

class Button final : public Selectable, public IPointerClickHandler, public ISelectionHandler {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(PointerEvent&) override { Click(); }
    void OnSubmit(InputEvent&) override { Click(); }

    SceneEvent<> onClick;

private:
    void Click();
};

/// Sinks a part of a button while a finger is on it, whichever component gives the button its behaviour.
class PressMotion final : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerExitHandler {
public:
    static void Describe(Type<PressMotion>& type);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { _pressed = false; }
    void OnPointerExit(PointerEvent&) override { _pressed = false; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Show(float depth);

    Ref<RectTransform> _target;
    float _sink = 8;
    float _scale = 0.96f;
    bool _pressed = false;
    /// Set until the press has reached the bottom, so that the quickest tap shows too.
    bool _sinking = false;
    float _depth = 0;
};

} // namespace Velkaro::Engine
