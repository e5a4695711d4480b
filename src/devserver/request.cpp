#include "devserver/request.h"

#include "rules/error_codes.h"

#include <limits>

namespace Velkaro::DevServer {
namespace {

namespace ErrorCodes = Core::ErrorCodes;

template <class T>
T Convert(const Json& value, T (Json::*as)() const) {
    try {
        return (value.*as)();
    } catch (const ParseError&) {
        throw Refusal(ErrorCodes::BadParameters);
    }
}

} // namespace

const Json& Parameters::Value(std::string_view name) const {
    if (!Has(name))
        throw Refusal(ErrorCodes::BadParameters);
    return _values[name];
}

std::string Parameters::Text(std::string_view name) const {
    return Convert(Value(name), &Json::AsText);
}

int Parameters::Int(std::string_view name) const {
    return Convert(Value(name), &Json::AsInt);
}

double Parameters::Number(std::string_view name) const {
    return Convert(Value(name), &Json::AsDouble);
}

std::vector<Json> Parameters::JsonList(std::string_view name) const {
    try {
        return Json::Parse(Text(name)).Items();
    } catch (const ParseError&) {
        throw Refusal(Core::ErrorCodes::BadParameters);
    }
}

int Parameters::Amount(std::string_view name) const {
    const int amount = Int(name);
    if (amount < 0)
        throw Refusal(ErrorCodes::BadParameters);
    return amount;
}

PlayerState::PlayerState(std::string id, Json document) : _id(std::move(id)), _document(std::move(document)) {
    // With all three in place, a reference to one is not moved by the first use of another.
    for (const char* part : {"player", "dynamicData", "private"})
        if (!_document.Contains(part))
            _document[part] = Json::MakeObject();
}

int PlayerState::Resource(std::string_view id) const {
    const Json& amount = _document["player"]["resources"][id];
    return amount.IsNull() ? 0 : amount.AsInt();
}

void PlayerState::Give(std::string_view resource, int amount) {
    const int held = Resource(resource);
    if (amount < 0 || held > std::numeric_limits<int>::max() - amount)
        throw Refusal(ErrorCodes::BadParameters);
    Account()["resources"][resource] = held + amount;
}

void PlayerState::Take(std::string_view resource, int amount, int codeWhenShort) {
    const int held = Resource(resource);
    if (amount < 0)
        throw Refusal(ErrorCodes::BadParameters);
    if (amount > held)
        throw Refusal(codeWhenShort);
    Account()["resources"][resource] = held - amount;
}

void PlayerState::CountStatistic(std::string_view id) {
    Json& statistic = DynamicData()["statistics"][id];
    const int count = statistic.Contains("int_value") ? statistic["int_value"].AsInt() : 0;
    statistic = Json::MakeObject({{"id", id}, {"int_value", count + 1}});
}

Request::Request(const Game& servedGame, Store& serverStore, Json values, int unixSeconds)
    : game(servedGame), store(serverStore), parameters(std::move(values)), now(unixSeconds) {}

PlayerState& Request::Caller() {
    if (_caller)
        return *_caller;
    const auto session = parameters.Has("session") ? store.FindSession(parameters.Text("session")) : std::nullopt;
    if (!session)
        throw Refusal(ErrorCodes::ResultSessionNotFound);
    if (!session->isCurrent)
        throw Refusal(ErrorCodes::ResultSessionAnotherDevice);
    _caller = FindPlayer(session->playerId);
    if (!_caller)
        throw Refusal(ErrorCodes::UnableToLoadUser);
    return *_caller;
}

PlayerState* Request::FindPlayer(const std::string& id) {
    if (PlayerState* known = FindValue(_players, id))
        return known;
    std::optional<Json> document = store.LoadPlayer(id);
    return document ? &AddPlayer(id, std::move(*document)) : nullptr;
}

PlayerState& Request::AddPlayer(const std::string& id, Json document) {
    return _players.try_emplace(id, id, std::move(document)).first->second;
}

void Request::SavePlayers() {
    for (const auto& [id, player] : _players)
        store.SavePlayer(id, player.Document());
}

} // namespace Velkaro::DevServer
