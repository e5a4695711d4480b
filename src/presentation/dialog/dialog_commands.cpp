/*
 * Turns script lines into dialog actions. `Parse` stores the words of a line in the command's
 * fields, and `Process`, a coroutine, acts on them later, so it relies on `Parse` having run. The
 * model service remembers how each character was last posed and who was named last; the dialog
 * service puts things on screen. That is how a CHARACTER line decides who speaks the SAY lines
 * after it.
 */
#include "presentation/dialog/dialog_commands.h"

#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "presentation/dialog/dialog_model_service.h"
#include "presentation/dialog/dialog_service.h"

namespace Velkaro::Core {

namespace {

constexpr const char* Sheet = "DIALOG";
// As a character name this stands for the narrator, who has a colour of its own but no title and
// no portrait to wait for.
constexpr const char* NarratorId = "NONE";
constexpr const char* NarratorColorCode = "NARRATOR";
// Longer than the 0.2 seconds a portrait takes to move, so the movement is over when the command
// ends.
constexpr float PortraitSeconds = 0.3f;

} // namespace

void DialogCommand::Describe(Type<DialogCommand>& type) {
    type.Inject<&DialogCommand::_dialogService>();
    type.Inject<&DialogCommand::_dialogModelService>();
}

void TxtCommandCharacter::Parse(std::string_view line) {
    const CommandTokens tokens(line);
    _characterName = tokens.Text(1);
    // The words after the name can come in any order, since each is recognised by its content. Of
    // two words of the same kind, the later wins.
    for (const std::string& token : tokens.From(2))
        ReadToken(token);
}

void TxtCommandCharacter::ReadToken(const std::string& token) {
    // Only the comparison uses upper case; an expression is stored as written. `flipped happy`
    // sets `_flipped` to true and `_expression` to `happy`.
    const std::string word = Strings::ToUpper(token);
    if (const auto alignment = ParseEnum<eCharacterAlignment>(word, true))
        _alignment = alignment;
    else if (word == "FLIPPED" || word == "NOT_FLIPPED")
        _flipped = word == "FLIPPED";
    else if (word == "FOCUS" || word == "LOST_FOCUS")
        _focus = word == "FOCUS";
    else if (token == "ENTER")
        _commandType = eCommandType::Enter;
    else if (token == "EXIT")
        _commandType = eCommandType::Exit;
    else
        _expression = token;
}

// The model is asked even for what the line gives, because the argument of `value_or` is evaluated
// first. Focus is not looked up.
DialogCharacterModel TxtCommandCharacter::Pose() const {
    return {.character = _characterName,
            .position = _alignment.value_or(_dialogModelService->GetCharacterAlignment(_characterName)),
            .flipped = _flipped.value_or(_dialogModelService->GetFlipped(_characterName)),
            .expression = _expression.value_or(_dialogModelService->GetExpression(_characterName)),
            .focus = _focus};
}

Routine TxtCommandCharacter::Process() {
    // Taken before `SetCharacter` overwrites the state that the gaps are filled from.
    const DialogCharacterModel pose = Pose();
    _dialogModelService->SetCharacter(_characterName, pose);

    const bool isNarrator = _characterName == NarratorId;
    // The narrator is never hidden this way: an EXIT for it still goes to `ShowCharacter`.
    if (_commandType == eCommandType::Exit && !isNarrator)
        _dialogService->HideCharacter(_characterName, pose.position);
    else
        _dialogService->ShowCharacter({.characterId = _characterName,
                                       .expression = isNarrator ? NarratorId : pose.expression,
                                       .colorCode = isNarrator ? NarratorColorCode : DEFAULT_COLOR_CODE,
                                       .focus = pose.focus,
                                       .flipped = pose.flipped,
                                       .entryPoint = pose.position,
                                       .alignment = pose.position});
    if (!isNarrator)
        co_await Seconds(PortraitSeconds);
}

void TxtCommandSay::Parse(std::string_view line) {
    const CommandTokens tokens(line);
    _stringToSay = tokens.Text(1);
    // In `SAY key NO_WAIT` the flag stands where the expression would, and must not be taken for
    // one. `SAY key happy NO_WAIT` sets both.
    if (tokens.Has(2) && tokens.Text(2) != "NO_WAIT")
        _expression = tokens.Text(2);
    _noWait = tokens.HasFlag("NO_WAIT");
}

Routine TxtCommandSay::Process() {
    // A hidden box takes no taps, so a line in it could never be dismissed.
    if (!_dialogService->IsVisible())
        co_await UntilCalledBack([this](Action<> shown) { _dialogService->Show(shown); });

    // Empty if no character has been named; the message then has no title and keeps its default
    // colour.
    const std::string speaker = _dialogModelService->LastCharacter();
    DialogMessageData message{_stringToSay, Sheet};
    std::optional<DialogTitleData> title;
    if (speaker == NarratorId) {
        message.colorCode = NarratorColorCode;
    } else if (!speaker.empty()) {
        ChangeExpression(speaker);
        title = DialogTitleData{speaker, Sheet, _dialogModelService->GetCharacterAlignment(speaker)};
    }

    // Without a callback the command ends at once, leaving the message up with its arrow hidden
    // while the script goes on.
    if (_noWait) {
        _dialogService->ShowMessage(message, title, nullptr);
        _dialogService->HideArrow();
        co_return;
    }
    // The command stays suspended until the message is dismissed. The locals captured by reference
    // live in the coroutine's frame, so they last through the wait.
    co_await UntilCalledBack([&](Action<> dismissed) {
        _dialogService->ShowMessage(message, title, dismissed);
        _dialogService->ShowArrow();
    });
}

void TxtCommandSay::ChangeExpression(const std::string& speaker) {
    // Editing the portrait's present data changes the expression alone and keeps place, flip and
    // focus. A speaker without a portrait is not brought on screen.
    std::optional<DialogCharacterData> portrait = _dialogService->GetActiveCharacterData(speaker);
    if (!portrait || !_expression)
        return;
    portrait->expression = *_expression;
    _dialogService->ShowCharacter(*portrait);
}

void TxtCommandVisibility::Parse(std::string_view line) {
    // In upper case, so `show` works like `SHOW`. Any other word makes `Process` do nothing.
    _command = Strings::ToUpper(CommandTokens(line).Text(1));
}

Routine TxtCommandVisibility::Process() {
    if (_command == "SHOW")
        co_await UntilCalledBack([this](Action<> shown) { _dialogService->Show(shown); });
    else if (_command == "HIDE")
        co_await UntilCalledBack([this](Action<> hidden) { _dialogService->Hide(hidden); });
}

void TxtCommandDialogBox::Parse(std::string_view line) {
    // A word that is not a number selects box type 0.
    _boxType = TryParseInt(CommandTokens(line).Text(1)).value_or(0);
}

Routine TxtCommandDialogBox::Process() {
    _dialogService->SetBoxData({_boxType});
    // Nothing to wait for, but `co_return` is what makes this function a coroutine.
    co_return;
}

void TxtCommandDialogBoxOffset::Parse(std::string_view line) {
    _offset = CommandTokens(line).Vector2(1);
}

Routine TxtCommandDialogBoxOffset::Process() {
    _dialogService->SetBoxOffset(_offset);
    co_return;
}

void TxtCommandImage::Parse(std::string_view line) {
    // HIDE in any case and any place wins over a name; of several names the last is kept.
    for (const std::string& token : CommandTokens(line).From(1)) {
        if (Strings::ToUpper(token) == "HIDE")
            _hide = true;
        else
            _imageName = token;
    }
}

Routine TxtCommandImage::Process() {
    if (_hide)
        _dialogService->HideExtraImage();
    else
        _dialogService->ShowExtraImage(_imageName);
    co_await NextFrame();
}

} // namespace Velkaro::Core
