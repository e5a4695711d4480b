#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

#include <string>

namespace Velkaro::Core {

VELKARO_ENUM(eCharacterAlignment, Left, Right, Center);

inline constexpr const char* DEFAULT_COLOR_CODE = "DEFAULT";

/// What a portrait shows, and where.
struct DialogCharacterData {
    std::string characterId;
    std::string expression;
    /// Colours the message box while this character speaks.
    std::string colorCode = {};
    bool focus = false;
    bool flipped = false;
    eCharacterAlignment entryPoint = eCharacterAlignment::Left;
    eCharacterAlignment alignment = eCharacterAlignment::Left;
    Vec2 offset{0};
};

/// One line of dialog.
struct DialogMessageData {
    enum class eTextSpeed { Normal, Slow, Fast };

    /// The localised text, with `format` as its argument when there is one.
    std::string Message() const;
    float CharactersPerSecond() const;

    std::string messageKey;
    std::string sheet;
    eTextSpeed textSpeed = eTextSpeed::Normal;
    std::string colorCode = DEFAULT_COLOR_CODE;
    std::string format = {};
};

/// The plate that names the speaker.
struct DialogTitleData {
    using eAlignment = eCharacterAlignment;

    std::string Title() const;

    std::string titleKey;
    std::string titleSheet;
    eAlignment alignment = eAlignment::Left;
    std::string colorCode = DEFAULT_COLOR_CODE;
};

struct DialogBoxData {
    /// An index into the popup's message boxes.
    int boxType = 0;
};

/// A line together with its speaker.
struct DialogData {
    DialogMessageData message;
    DialogCharacterData character;
    DialogTitleData title;
};

} // namespace Velkaro::Core
