/*
 * Reads a server variable, held as text, as the type the caller asks for. Each getter first checks
 * the declared type through IsOfType, then converts the text, and gives the caller's fallback when
 * either step fails. Images differ: their picture comes from outside through SetFinalImage.
 */
#include "model/records/game_variable_model.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/numbers.h"

namespace Velkaro::Core {

void GameVariableModel::Describe(Type<GameVariableModel>& type) {
    type.Field<&GameVariableModel::name>("name");
    type.Field<&GameVariableModel::type>("type");
    type.Field<&GameVariableModel::value>("value");
}

// The comparison is exact, so "Long" does not pass for "long". A mismatch is logged here, and
// callers need only return their fallback.
bool GameVariableModel::IsOfType(std::string_view expected, std::string_view readAs) const {
    if (type != expected)
        Log::Error("Trying to read {} as an {} variable, it's of type {}. Returning default value", name, readAs, type);
    return type == expected;
}

// The template is defined in this source file, so it can be used only by the getters below.
template <class T>
T GameVariableModel::Parsed(std::optional<T> parsed, T fallback) const {
    if (!parsed)
        Log::Error("Unable to parse server value for {}, returning provided default value.", name);
    return parsed.value_or(fallback);
}

std::int64_t GameVariableModel::GetAsLong(std::int64_t fallback) const {
    // The text is parsed only once the type fits, so a mismatch logs one error and not a second
    // one about parsing.
    return IsOfType(GameVariableType::TYPE_LONG, "int") ? Parsed(TryParseInt64(value), fallback) : fallback;
}

std::string GameVariableModel::GetAsString(const std::string& fallback) const {
    return IsOfType(GameVariableType::TYPE_STRING, "string") ? value : fallback;
}

DateTime GameVariableModel::GetAsDateTime(DateTime fallback) const {
    if (!IsOfType(GameVariableType::TYPE_DATETIME, "DateTime"))
        return fallback;
    return Parsed(DateTime::TryParse(value, "yyyy-MM-dd hh:mm"), fallback);
}

double GameVariableModel::GetAsDouble(double fallback) const {
    return IsOfType(GameVariableType::TYPE_FLOAT, "double") ? Parsed(TryParseGroupedDouble(value), fallback) : fallback;
}

std::shared_ptr<Sprite> GameVariableModel::GetAsSprite(std::shared_ptr<Sprite> fallback) const {
    if (!IsOfType(GameVariableType::TYPE_IMAGE, "sprite"))
        return fallback;
    // The picture is null until SetFinalImage is given one, so a call made before the download
    // ends gets the fallback too.
    if (!_finalImage)
        Log::Error("Unable to download image for {}, returning provided default value.", name);
    return _finalImage ? _finalImage : fallback;
}

} // namespace Velkaro::Core
