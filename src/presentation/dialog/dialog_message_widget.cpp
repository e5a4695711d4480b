/*
 * Runs the message box and the plate with the speaker's name by building tween sequences.
 * Initialize comes first, as it records the box's scene position and hides it; Show then returns
 * the appearing animation, ShowLine types a text and Hide returns the way out. The typing is held
 * in _lineSequence, by which Continue tells a line in progress from a finished one. Colours are
 * looked up under keys built from a colour code.
 */
#include "presentation/dialog/dialog_message_widget.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "kernel/utils/color_library.h"
#include "presentation/dialog/dialog_animation.h"
#include "presentation/ui/ui_animations.h"

namespace Velkaro::Core {

namespace {

constexpr float ShowSeconds = 0.25f;
constexpr float ChangeSeconds = 0.2f;

} // namespace

void DialogTitleWidget::Describe(Type<DialogTitleWidget>& type) {
    type.Inject<&DialogTitleWidget::_colorLibrary>();
    type.Field<&DialogTitleWidget::_titleLabel>("titleLabel");
    type.Field<&DialogTitleWidget::_backgroundImage>("backgroundImage");
}

void DialogTitleWidget::Initialize() {
    _canvasGroup = GetComponent<CanvasGroup>();
    _canvasGroup->SetAlpha(0);
}

void DialogTitleWidget::Dispose() {
    // Stopped before the reference is dropped, since its tweens act on the canvas group.
    _showSequence.Kill();
    _canvasGroup = nullptr;
}

void DialogTitleWidget::Show(const DialogTitleData& titleData) {
    const auto tint = [&](Graphic& graphic, const char* keyFormat) {
        const Color color = _colorLibrary->GetAssociatedColor(FormatPattern(keyFormat, titleData.colorCode));
        return Tweens::Tint(graphic, color, ChangeSeconds);
    };
    _titleLabel->SetText(titleData.Title());
    // FadeTo has to come first: it replaces _showSequence, and the tints below join the new fade
    // so that they run together with it.
    FadeTo(1, ShowSeconds);
    _showSequence.Join(tint(*_titleLabel, COLOR_TITLE_FORMAT));
    if (_backgroundImage)
        _showSequence.Join(tint(*_backgroundImage, COLOR_BACKGROUND_FORMAT));
}

void DialogTitleWidget::Hide() {
    FadeTo(0, ChangeSeconds);
}

void DialogTitleWidget::FadeTo(float alpha, float seconds) {
    // Without this, a Hide soon after a Show would leave two fades pulling alpha in opposite
    // directions.
    _showSequence.Kill();
    _showSequence = Tweens::NewSequence().SetId("UI").Append(Tweens::Fade(*_canvasGroup, alpha, seconds));
}

void DialogMessageWidget::Describe(Type<DialogMessageWidget>& type) {
    type.Inject<&DialogMessageWidget::_colorLibrary>();
    type.Field<&DialogMessageWidget::_titleWidget>("titleWidget");
    type.Field<&DialogMessageWidget::_canvasGroup>("canvasGroup");
    type.Field<&DialogMessageWidget::_messageLabel>("messageLabel");
    type.Field<&DialogMessageWidget::_backgroundImage>("backgroundImage");
    type.Field<&DialogMessageWidget::_isInteractable>("isInteractable");
    type.Field<&DialogMessageWidget::_animation>("animation");
    type.Field<&DialogMessageWidget::_soundPlayer>("soundPlayer");
    type.Field<&DialogMessageWidget::_appearSoundClip>("appearSoundClip");
    type.Field<&DialogMessageWidget::_disappearSoundClip>("disappearSoundClip");
    type.Operation<&DialogMessageWidget::PlayAppearSound>("OnShowStarted");
    type.Operation<&DialogMessageWidget::PlayDisappearSound>("OnHideStarted");
    type.Operation<&DialogMessageWidget::PlayTextLoopSound>("OnLineAnimationStarted");
    type.Operation<&DialogMessageWidget::StopTextLoopSound>("OnLineAnimationFinished");
}

std::string DialogMessageWidget::RemoveBBCodeTags(std::string_view text) {
    std::string plain(text);
    for (const char* tag : {"<b>", "</b>", "<i>", "</i>", "</color>"})
        plain = Strings::Replace(plain, tag, "");

    constexpr std::string_view opening = "<color=#";
    // For an opening tag at 0 with six digits, end is 14 and 15 characters are erased. The search
    // then resumes at the same place, as the rest of the text has moved up, or one further on when
    // the tag doesn't fit.
    for (std::size_t at = plain.find(opening); at != plain.npos; at = plain.find(opening, at)) {
        const std::size_t end = plain.find_first_not_of("0123456789abcdefgh", at + opening.size());
        if (end != plain.npos && plain[end] == '>')
            plain.erase(at, end - at + 1);
        else
            ++at;
    }
    return plain;
}

void DialogMessageWidget::Initialize() {
    // Read before any offset is applied, because SetOffset adds to this position and not to the
    // current one: two offsets of 10 in a row leave the box 10 away, not 20.
    _originalPosition = RectTransform::Of(*this).AnchoredPosition();
    HideInstantly();
    if (_titleWidget)
        _titleWidget->Initialize();
    if (_animation)
        _animation->Initialize();
}

void DialogMessageWidget::Dispose() {
    _lineSequence.Kill();
    if (_titleWidget)
        _titleWidget->Dispose();
    if (_animation)
        _animation->Dispose();
}

Sequence DialogMessageWidget::Show() {
    ClearLine();
    // The sound is inserted at time 0, so it starts with the animation although it is added after
    // it.
    return Tweens::NewSequence()
        .Append(_animation ? _animation->Show() : DefaultShow())
        .InsertCallback(0, {this, &DialogMessageWidget::PlayAppearSound});
}

// Undoes HideInstantly in two steps: the fade brings alpha back from 0, then the scale grows from
// 0.5 to 1.
Sequence DialogMessageWidget::DefaultShow() {
    return UIAnimations::FadeIn(*_canvasGroup, ShowSeconds)
        .Append(Tweens::Scale(GetTransform(), 1.0f, ShowSeconds).SetEase(Ease::InSine));
}

Sequence DialogMessageWidget::Hide() {
    // Ends any typing; as no callback is given, a line already complete is not reported as
    // dismissed.
    Continue(nullptr);
    HideTitle();
    PlayDisappearSound();
    return _animation ? _animation->Hide() : Tweens::NewSequence();
}

void DialogMessageWidget::HideInstantly() {
    Owner().SetActive(false);
    GetTransform().SetLocalScale(Vec3(0.5f));
    _canvasGroup->SetAlpha(0);
}

Sequence DialogMessageWidget::ShowLine(const DialogMessageData& message, const std::optional<DialogTitleData>& title,
                                       float textSpeed) {
    if (title && _titleWidget)
        _titleWidget->Show(*title);
    else
        HideTitle();
    // Brings a line still being typed to its end before its sequence is replaced; otherwise the
    // old tween could go on changing the same label.
    Continue(nullptr);

    const std::string text = message.Message();
    _messageLabel->SetText(text);
    _messageLabel->SetMaxVisibleCharacters(0);
    // Visible characters are counted without tags, but the time includes them: a bold "Hi" with 7
    // tag characters is 9 long, so at 30 a second its 2 letters take 0.3 seconds.
    const Tween typing = Tweens::VisibleCharacters(*_messageLabel, Utf8::Length(RemoveBBCodeTags(text)),
                                                   static_cast<float>(Utf8::Length(text)) / textSpeed);
    _lineSequence = Tweens::NewSequence()
                        .SetId("UI")
                        .AppendCallback({this, &DialogMessageWidget::PlayTextLoopSound})
                        .Append(typing.SetEase(Ease::Linear))
                        .AppendCallback({this, &DialogMessageWidget::StopTextLoopSound});
    // The caller can add its own completion step, while _lineSequence keeps the typing within
    // reach of Continue and Dispose.
    return _lineSequence;
}

void DialogMessageWidget::Continue(const Action<>& onLineDismissed) {
    // Completing the typing does not call the action, so dismissing the line takes another call.
    if (_lineSequence.IsActive())
        _lineSequence.Complete();
    else
        onLineDismissed();
}

void DialogMessageWidget::ClearLine() {
    _messageLabel->SetText("");
}

void DialogMessageWidget::HideTitle() {
    if (_titleWidget)
        _titleWidget->Hide();
}

void DialogMessageWidget::SetColors(const std::string& colorCode) {
    _backgroundImage->SetColor(_colorLibrary->GetAssociatedColor(FormatPattern(COLOR_BACKGROUND_FORMAT, colorCode)));
    _messageLabel->SetColor(_colorLibrary->GetAssociatedColor(FormatPattern(COLOR_MESSAGE_FORMAT, colorCode)));
}

void DialogMessageWidget::SetOffset(Vec2 offset) {
    RectTransform::Of(*this).SetAnchoredPosition(_originalPosition + offset);
}

void DialogMessageWidget::PlayTextLoopSound() {
    if (_soundPlayer)
        _soundPlayer->Play();
}

void DialogMessageWidget::StopTextLoopSound() {
    if (_soundPlayer)
        _soundPlayer->Stop();
}

// Uses the same player as the typing sound; a box without a player or without this clip stays
// silent.
void DialogMessageWidget::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (_soundPlayer && clip)
        _soundPlayer->PlayOneShot(clip);
}

} // namespace Velkaro::Core
