#pragma once

#include "engine/audio/fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "presentation/dialog/dialog_data.h"

namespace Velkaro::Core {

class DialogAnimation;
class IColorLibrary;

/// The plate that names the speaker. Its object carries a `CanvasGroup`.
class DialogTitleWidget final : public Component {
public:
    static void Describe(Type<DialogTitleWidget>& type);

    void Initialize();
    void Dispose();
    void Show(const DialogTitleData& titleData);
    void Hide();

private:
    // Filled with the title's colour code.
    static constexpr const char* COLOR_BACKGROUND_FORMAT = "dialog_border_{0}";
    static constexpr const char* COLOR_TITLE_FORMAT = "dialog_title_{0}";

    void FadeTo(float alpha, float seconds);

    Injected<IColorLibrary> _colorLibrary;
    Ref<Label> _titleLabel;
    Ref<Image> _backgroundImage;
    Ref<CanvasGroup> _canvasGroup;
    Sequence _showSequence;
};

/// A message box, which types its line letter by letter. The title, the animation and the sounds are optional.
class DialogMessageWidget final : public Component {
public:
    static void Describe(Type<DialogMessageWidget>& type);

    /// Without bold, italic and lower-case colour tags.
    static std::string RemoveBBCodeTags(std::string_view text);

    void Initialize();
    void Dispose();
    Sequence Show();
    Sequence Hide();
    void HideInstantly();

    /// The typing, at that many characters a second. Tags take their time too.
    Sequence ShowLine(const DialogMessageData& message, const std::optional<DialogTitleData>& title, float textSpeed);
    /// Completes a line that is being typed; otherwise calls back.
    void Continue(const Action<>& onLineDismissed);
    void ClearLine();
    void HideTitle();

    void SetColors(const std::string& colorCode);
    /// From where the scene has put it.
    void SetOffset(Vec2 offset);
    void ResetOriginalPosition() { SetOffset(Vec2(0)); }
    /// Whether the popup takes taps while this is its box.
    bool IsInteractable() const { return _isInteractable; }

    void PlayTextLoopSound();
    void StopTextLoopSound();
    void PlayAppearSound() { PlayOnce(_appearSoundClip); }
    void PlayDisappearSound() { PlayOnce(_disappearSoundClip); }

private:
    // Filled with the line's colour code.
    static constexpr const char* COLOR_BACKGROUND_FORMAT = "dialog_background_{0}";
    static constexpr const char* COLOR_MESSAGE_FORMAT = "dialog_message_{0}";

    Sequence DefaultShow();
    void PlayOnce(const std::shared_ptr<AudioClip>& clip);

    Injected<IColorLibrary> _colorLibrary;
    Ref<DialogTitleWidget> _titleWidget;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _messageLabel;
    Ref<Image> _backgroundImage;
    bool _isInteractable = true;
    Ref<DialogAnimation> _animation;
    /// Its own clip loops while a line is typed.
    Ref<AudioSource> _soundPlayer;
    std::shared_ptr<AudioClip> _appearSoundClip;
    std::shared_ptr<AudioClip> _disappearSoundClip;

    Sequence _lineSequence;
    Vec2 _originalPosition{0};
};

} // namespace Velkaro::Core
