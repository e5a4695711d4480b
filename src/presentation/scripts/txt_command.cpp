/*
 * Splits a script line into tokens, converts them to values, and finds the object that a command
 * names. Bad input is met in two ways: a missing token or a bad integer or boolean throws, while a
 * bad float or vector becomes zero. In targetable commands `GetParsedLine` has to run before
 * `ParseTarget`, because it stores the quoted name that the lookup prefers.
 */
#include "presentation/scripts/txt_command.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "presentation/scripts/targetable.h"

namespace Velkaro::Core {

namespace {

template <class Vector>
std::optional<Vector> TryParseVector(const std::string& token) {
    // Brackets are dropped wherever they stand. Too few numbers fail and extra ones are ignored:
    // "(1,2,3)" read as a `Vec2` is (1,2), but "(1,2)" read as a `Vec3` fails.
    const std::vector<std::string> numbers =
        Strings::Split(Strings::Replace(Strings::Replace(token, "(", ""), ")", ""), ',');
    if (std::ssize(numbers) < Vector::length())
        return std::nullopt;
    Vector vector{0};
    for (int i = 0; i < Vector::length(); ++i) {
        const std::optional<float> number = TryParseFloat(numbers[i]);
        if (!number)
            return std::nullopt;
        vector[i] = *number;
    }
    return vector;
}

} // namespace

CommandTokens::CommandTokens(std::string_view line) : _line(line), _tokens(Strings::Split(line, ' ')) {}

bool CommandTokens::HasFlag(std::string_view flag) const {
    return std::ranges::find(_tokens, flag) != _tokens.end();
}

std::vector<std::string> CommandTokens::From(std::size_t index) const {
    // The index is clamped, so one past the end gives an empty list.
    return {_tokens.begin() + std::min(index, _tokens.size()), _tokens.end()};
}

const std::string& CommandTokens::Text(std::size_t index) const {
    if (!Has(index))
        throw ParseError("token {} is missing in \"{}\"", index, _line);
    return _tokens[index];
}

float CommandTokens::Float(std::size_t index) const {
    return TryParseFloat(Text(index)).value_or(0);
}

Vec2 CommandTokens::Vector2(std::size_t index) const {
    const std::optional<Vec2> vector = TryParseVector<Vec2>(Text(index));
    if (!vector)
        Log::Error("Invalid Vector2 parse from field: {}", Text(index));
    return vector.value_or(Vec2(0));
}

Vec3 CommandTokens::Vector3(std::size_t index) const {
    return TryParseVector<Vec3>(Text(index)).value_or(Vec3(0));
}

int CommandTokens::Int(std::size_t index) const {
    if (const std::optional<int> value = TryParseInt(Text(index)))
        return *value;
    throw ParseError("token {} is no integer in \"{}\"", index, _line);
}

bool CommandTokens::Bool(std::size_t index) const {
    if (const std::optional<bool> value = TryParseBool(Text(index)))
        return *value;
    throw ParseError("token {} is neither true nor false in \"{}\"", index, _line);
}

void TxtCommandTargetable::Describe(Type<TxtCommandTargetable>& type) {
    type.Inject<&TxtCommandTargetable::_targetableService>();
}

// `CLICK "Big Door" opened` is split as `CLICK _ opened`, with Big Door kept aside, so the blank
// inside the name does not shift the later tokens. A quote that is never closed leaves the line as
// it is.
CommandTokens TxtCommandTargetable::GetParsedLine(std::string_view line) {
    const std::size_t open = line.find('"');
    const std::size_t close = open == line.npos ? line.npos : line.find('"', open + 1);
    if (close == line.npos)
        return CommandTokens(line);
    _quotedName = line.substr(open + 1, close - open - 1);
    return CommandTokens(Strings::Replace(line, line.substr(open, close - open + 1), "_"));
}

Ref<Transform> TxtCommandTargetable::ParseTarget(std::string_view name) const {
    const std::string key = _quotedName.value_or(std::string(name));
    if (const ITargetable* targetable = _targetableService->GetTarget(key))
        return &targetable->TargetTransform();
    // An empty key is not searched for in the scene and goes straight to the error.
    if (const SceneObject* object = key.empty() ? nullptr : Scenes::FindObject(key))
        return &object->GetTransform();
    Log::Error("Command targetable: target not found {}", key);
    return nullptr;
}

} // namespace Velkaro::Core
