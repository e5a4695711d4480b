/*
 * Writes the value of a game variable into one component of a scene object. Each customizer finds
 * its component through FindTarget, which logs an error when there is none. The colour and sprite
 * customizers hand over the component's present value as the default, while the label text is
 * picked out of a list of translations.
 */
#include "presentation/ui/customizers.h"

#include "engine/core/class_name.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/scene/pose.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kernel/locale/culture.h"
#include "model/records/game_variable_model.h"

namespace Velkaro::Core {

namespace {

template <class Target>
Target* FindTarget(const Transform& transform, std::string_view property) {
    Target* target = OwnerOf(transform).GetComponent<Target>();
    if (!target)
        Log::Error("Unable to customize {} in {}, because I can't find the {} component", property,
                   OwnerOf(transform).Name(), ClassName<Target>());
    return target;
}

// The length is checked before the "#" goes on: "FF8800FF" is parsed as "#FF8800FF", while the six
// characters of "FF8800" give the default.
Color GetColorFromString(const std::string& text, Color defaultColor) {
    return text.size() == 8 ? Color::FromHex("#" + text).value_or(defaultColor) : defaultColor;
}

void Recolor(Graphic* graphic, const GameVariableModel& variable) {
    if (graphic)
        graphic->SetColor(GetColorFromString(variable.GetAsString(""), graphic->GetColor()));
}

// Returns the first match: for "ES", "EN::Hello;;ES::Hola" gives "Hola". Entries without "::" are
// skipped, and the language has to match exactly, case included.
std::optional<std::string> FindTranslation(const std::string& entries, std::string_view language) {
    for (const std::string& entry : Strings::Split(entries, ";;"))
        if (const auto parts = Strings::Split(entry, "::"); parts.size() >= 2 && parts[0] == language)
            return parts[1];
    return std::nullopt;
}

} // namespace

void CustomizerImageColor::ApplyVariableTo(Transform& transform, const GameVariableModel& variable) const {
    Recolor(FindTarget<Image>(transform, "Color"), variable);
}

void CustomizerLabelColor::ApplyVariableTo(Transform& transform, const GameVariableModel& variable) const {
    Recolor(FindTarget<Label>(transform, "Color"), variable);
}

void CustomizerImageSprite::ApplyVariableTo(Transform& transform, const GameVariableModel& variable) const {
    if (Image* image = FindTarget<Image>(transform, "Sprite"))
        image->SetSprite(variable.GetAsSprite(image->GetSprite()));
}

void CustomizerLabelText::ApplyVariableTo(Transform& transform, const GameVariableModel& variable) const {
    Label* label = FindTarget<Label>(transform, "Text");
    if (!label)
        return;
    const std::string entries = variable.GetAsString("");
    if (entries.empty()) {
        Log::Error("Invalid text format for LabelText, format is LANG::TEXT;;LANG::TEXT etc..-");
        return;
    }
    const std::string language = LanguageUtil::GetLanguageCode(LanguageUtil::GetDeviceLanguage());
    // Only the first two characters of the device's code are compared, so a code like "ES-MX"
    // would find the "ES" entry.
    std::optional<std::string> text = FindTranslation(entries, language.substr(0, 2));
    if (!text)
        text = FindTranslation(entries, Localization::DefaultLanguage);
    // With neither language in the list, the label keeps its text.
    if (text)
        label->SetText(*text);
}

} // namespace Velkaro::Core
