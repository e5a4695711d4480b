/*
 * Shows a character's portrait: the widget moves, scales and fades it, and the `DialogCharacter`
 * it holds switches pictures and plays voice clips. A widget is placed at an entry point,
 * refreshed for each new pose and finally hidden at an exit point. These steps share
 * `_showSequence`, and each kills the previous one before starting, so two movements never compete
 * for the same position and alpha.
 */
#include "presentation/dialog/dialog_character.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Velkaro::Core {

namespace {

constexpr float MoveSeconds = 0.2f;
constexpr float UnfocusedScale = 0.95f;

} // namespace

void CharacterExpressionData::Describe(Type<CharacterExpressionData>& type) {
    type.Field<&CharacterExpressionData::key>("key");
    type.Field<&CharacterExpressionData::visual>("visual");
    type.Field<&CharacterExpressionData::audioClips>("audioClips");
}

void DialogCharacter::Describe(Type<DialogCharacter>& type) {
    type.Field<&DialogCharacter::_id>("id");
    type.Field<&DialogCharacter::_expressions>("expressions");
    type.Field<&DialogCharacter::_audioSource>("audioSource");
}

// Entries with the same key are all shown. Asking again for the current expression is not skipped,
// so it can play a clip again.
void DialogCharacter::Show(const std::string& expressionId) {
    Owner().SetActive(true);
    // Hiding comes first, so that two expressions can share a picture.
    for (const CharacterExpressionData& expression : _expressions)
        if (expression.key != expressionId)
            HideExpression(expression);
    for (const CharacterExpressionData& expression : _expressions)
        if (expression.key == expressionId)
            ShowExpression(expression);
}

void DialogCharacter::Hide() {
    // No record is kept of which expression is showing, so all are hidden.
    for (const CharacterExpressionData& expression : _expressions)
        HideExpression(expression);
    Owner().SetActive(false);
}

void DialogCharacter::ShowExpression(const CharacterExpressionData& expression) {
    const int count = static_cast<int>(expression.audioClips.size());
    // Clips and audio source are both optional; without either the expression is silent.
    if (count > 0 && _audioSource)
        _audioSource->PlayOneShot(expression.audioClips[Random().Range(0, count)]);
}

void DialogCharacter2D::ShowExpression(const CharacterExpressionData& expression) {
    expression.visual->SetActive(true);
    // The base class plays the voice clip, so leaving out this call would mute the character.
    DialogCharacter::ShowExpression(expression);
}

void DialogCharacter2D::HideExpression(const CharacterExpressionData& expression) {
    expression.visual->SetActive(false);
}

void DialogCharacterWidget::Describe(Type<DialogCharacterWidget>& type) {
    type.Field<&DialogCharacterWidget::_canvasGroup>("canvasGroup");
    type.Field<&DialogCharacterWidget::_character>("character");
}

void DialogCharacterWidget::SetOnEntryPoint(const RectTransform& entryPoint) {
    // A sequence left from earlier use would go on overwriting the position and alpha set below.
    _showSequence.Kill();
    Owner().SetActive(true);
    RectTransform::Of(*this).SetAnchoredPosition(entryPoint.AnchoredPosition());
    _canvasGroup->SetAlpha(0);
}

void DialogCharacterWidget::Refresh(const DialogCharacterData& data, const RectTransform& alignmentPoint) {
    // Flipping mirrors x only: an unfocused, flipped portrait gets (-0.95, 0.95, 0.95).
    const float scale = data.focus ? 1 : UnfocusedScale;
    // Must come before the scale is joined, because it replaces `_showSequence`; a scale joined
    // earlier would be killed with the old sequence.
    MoveTo(alignmentPoint.AnchoredPosition() + data.offset, 1);
    _showSequence.Join(Tweens::Scale(GetTransform(), {data.flipped ? -scale : scale, scale, scale}, MoveSeconds));
    if (data.focus)
        Owner().SetAsLastSibling();
    else
        Owner().SetAsFirstSibling();
    // Holds the pose asked for, which the portrait reaches only when the tweens end.
    _currentData = data;
    _character->Show(data.expression);
}

void DialogCharacterWidget::Hide(const RectTransform& exitPoint, Action<> onComplete) {
    MoveTo(exitPoint.AnchoredPosition(), 0);
    // Attached after `MoveTo`, to the new sequence. `onComplete` comes last because the caller may
    // give the widget back to its pool there, and by then it has to be hidden.
    _showSequence.OnComplete({this, [this, onComplete] {
                                  _character->Hide();
                                  Owner().SetActive(false);
                                  onComplete();
                              }});
}

void DialogCharacterWidget::MoveTo(Vec2 position, float alpha) {
    _showSequence.Kill();
    _showSequence = Tweens::NewSequence()
                        .SetId("UI")
                        .Append(Tweens::AnchoredMove(RectTransform::Of(*this), position, MoveSeconds))
                        .Join(Tweens::Fade(*_canvasGroup, alpha, MoveSeconds));
}

} // namespace Velkaro::Core
