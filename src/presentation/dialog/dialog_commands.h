#pragma once

#include "presentation/dialog/dialog_data.h"
#include "presentation/scripts/txt_command.h"

namespace Velkaro::Core {

class DialogModelService;
class IDialogService;
struct DialogCharacterModel;

/// A command that drives the dialog box.
class DialogCommand : public TxtCommandBase {
public:
    static void Describe(Type<DialogCommand>& type);

protected:
    Injected<IDialogService> _dialogService;
    Injected<DialogModelService> _dialogModelService;
};

/// CHARACTER id [LEFT|RIGHT|CENTER] [FLIPPED|NOT_FLIPPED] [FOCUS|LOST_FOCUS] [ENTER|EXIT] [expression]
/// What the line leaves out stays as the character last had it, except that it comes into focus.
class TxtCommandCharacter final : public DialogCommand {
public:
    enum class eCommandType { Unknown, Enter, Exit };

    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    void ReadToken(const std::string& token);
    DialogCharacterModel Pose() const;

    std::string _characterName;
    std::optional<eCharacterAlignment> _alignment;
    std::optional<bool> _flipped;
    std::optional<std::string> _expression;
    bool _focus = true;
    eCommandType _commandType = eCommandType::Unknown;
};

/// SAY key [expression] [NO_WAIT], spoken by the last character named.
class TxtCommandSay final : public DialogCommand {
public:
    eLockType BlockType() const override { return eLockType::Background; }
    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    void ChangeExpression(const std::string& speaker);

    std::string _stringToSay;
    std::optional<std::string> _expression;
    bool _noWait = false;
};

/// DIALOG SHOW|HIDE
class TxtCommandVisibility final : public DialogCommand {
public:
    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    std::string _command;
};

/// BOX type
class TxtCommandDialogBox final : public DialogCommand {
public:
    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    int _boxType = 0;
};

/// BOX_OFFSET (x,y)
class TxtCommandDialogBoxOffset final : public DialogCommand {
public:
    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    Vec2 _offset{0};
};

/// IMAGE name|HIDE
class TxtCommandImage final : public DialogCommand {
public:
    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    bool _hide = false;
    std::string _imageName;
};

} // namespace Velkaro::Core
