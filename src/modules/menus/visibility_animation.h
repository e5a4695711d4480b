#pragma once

#include "engine/animation/fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Prototype {

/// How a menu or a widget comes and goes. Its owner puts the sequences into its own.
class UIVisibilityAnimation : public Component {
public:
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual Sequence Show() = 0;
    virtual Sequence Hide() = 0;
    virtual void ShowInstantly() = 0;
    virtual void HideInstantly() = 0;
};

/// An animation whose instant forms are its sequences, completed at once.
class TweenUIAnimation : public UIVisibilityAnimation {
public:
    void Initialize() override { InitializeInternal(); }
    void Dispose() override { DisposeInternal(); }
    void ShowInstantly() override { Show().Complete(); }
    void HideInstantly() override { Hide().Complete(); }

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
};

/// Pops the content in with a bounce, while it and the background fade in.
class ShowUpUIAnimation : public TweenUIAnimation {
public:
    static void Describe(Type<ShowUpUIAnimation>& type);

    Sequence Show() override;
    Sequence Hide() override;

private:
    Ref<CanvasGroup> _background;
    Ref<CanvasGroup> _content;
    float _duration = 0.2f;
    Sequence _sequence;
};

/// Slides the content up to where it rests, while it and the background fade in.
class SlideFromBottomUIAnimation : public TweenUIAnimation {
public:
    static void Describe(Type<SlideFromBottomUIAnimation>& type);

    Sequence Show() override;
    Sequence Hide() override;
    float ContentHeight() const;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

private:
    using Fade = Sequence (*)(CanvasGroup&, float);

    Sequence Slide(float fromY, float toY, Fade fade);

    float _duration = 0.2f;
    Ref<CanvasGroup> _background;
    Ref<CanvasGroup> _content;
    Ref<RectTransform> _contentRectTransf;
    Vec2 _originalAnchorPos{0};
    Sequence _sequence;
};

/// Fades the background, and after it the content. Showing activates its object; hiding leaves it active.
class FadeUIAnimation : public TweenUIAnimation {
public:
    static void Describe(Type<FadeUIAnimation>& type);

    Sequence Show() override;
    Sequence Hide() override { return FadeTo(0); }

private:
    Sequence FadeTo(float alpha);

    Ref<CanvasGroup> _background;
    Ref<CanvasGroup> _content;
    float _backgroundDuration = 0.2f;
    float _contentDuration = 0.2f;
};

/// Leaves the work to the animator on its object, which has the bool "IsVisible" and the states "Idle" and "Hidden".
class AnimatorVisibilityAnimation : public UIVisibilityAnimation {
public:
    static void Describe(Type<AnimatorVisibilityAnimation>& type);

    void Initialize() override;
    void Dispose() override;
    Sequence Show() override { return SetVisible(true, _showDuration); }
    Sequence Hide() override { return SetVisible(false, _hideDuration); }
    void ShowInstantly() override;
    void HideInstantly() override;

private:
    Sequence SetVisible(bool visible, float seconds);

    float _showDuration = 1;
    float _hideDuration = 1;
    Ref<Animator> _animator;
};

/// The moves that the animations are made of.
namespace UIAnimations {

/// As good as nothing, but a scale that can still be inverted.
inline constexpr Vec3 SmallVector{0.0001f};

Sequence FadeIn(CanvasGroup& group, float duration);
/// From whatever alpha the group has.
Sequence FadeOut(CanvasGroup& group, float duration);
Sequence BouncyScaleIn(CanvasGroup& group, float duration, float bounciness);
Sequence BouncyScaleOut(CanvasGroup& group, float duration, float bounciness);
Sequence SlideVertical(RectTransform& rect, float startingAnchorPos, float finalAnchorPos, float duration);

} // namespace UIAnimations

} // namespace Velkaro::Prototype
