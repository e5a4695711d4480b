#pragma once

#include "engine/audio/fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "presentation/dialog/dialog_data.h"

namespace Velkaro::Core {

struct CharacterExpressionData {
    static void Describe(Type<CharacterExpressionData>& type);

    /// What scripts call it.
    std::string key;
    Ref<SceneObject> visual;
    /// One of them is played at random.
    std::vector<std::shared_ptr<AudioClip>> audioClips;
};

/// The artwork of a portrait. The expression alone chooses the picture, whoever the character is.
class DialogCharacter : public Component {
public:
    static void Describe(Type<DialogCharacter>& type);

    /// An unknown expression shows nothing.
    void Show(const std::string& expressionId);
    void Hide();

protected:
    /// Plays a voice clip.
    virtual void ShowExpression(const CharacterExpressionData& expression);
    virtual void HideExpression(const CharacterExpressionData& expression) = 0;

private:
    std::string _id;
    std::vector<CharacterExpressionData> _expressions;
    Ref<AudioSource> _audioSource;
};

/// One object for each expression.
class DialogCharacter2D final : public DialogCharacter {
private:
    void ShowExpression(const CharacterExpressionData& expression) override;
    void HideExpression(const CharacterExpressionData& expression) override;
};

/// A portrait that walks in, stands, turns and leaves.
class DialogCharacterWidget final : public Component {
public:
    static void Describe(Type<DialogCharacterWidget>& type);

    /// Puts it there, invisible.
    void SetOnEntryPoint(const RectTransform& entryPoint);
    void Refresh(const DialogCharacterData& data, const RectTransform& alignmentPoint);
    void Hide(const RectTransform& exitPoint, Action<> onComplete);

    const DialogCharacterData& CurrentData() const { return _currentData; }

private:
    void MoveTo(Vec2 position, float alpha);

    Ref<CanvasGroup> _canvasGroup;
    Ref<DialogCharacter> _character;
    Sequence _showSequence;
    DialogCharacterData _currentData;
};

} // namespace Velkaro::Core
