/*
 * Turns the keys and settings of a dialog line or title into what is displayed: texts are looked
 * up at each call, and the speed becomes 20, 45 or otherwise 30 characters per second.
 */
#include "presentation/dialog/dialog_data.h"

#include "engine/localization/localization.h"
#include "engine/text/pattern.h"

namespace Velkaro::Core {

std::string DialogMessageData::Message() const {
    const std::string text = Localization::Get(messageKey, sheet);
    return format.empty() ? text : FormatPattern(text, format);
}

float DialogMessageData::CharactersPerSecond() const {
    return textSpeed == eTextSpeed::Slow ? 20 : textSpeed == eTextSpeed::Fast ? 45 : 30;
}

std::string DialogTitleData::Title() const {
    return Localization::Get(titleKey, titleSheet);
}

} // namespace Velkaro::Core
