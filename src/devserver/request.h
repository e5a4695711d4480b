#pragma once

#include "devserver/game.h"
#include "devserver/store.h"
#include "engine/core/error.h"

#include <map>

namespace Velkaro::DevServer {

/// Ends a command with one of `ErrorCodes`. Nothing that the command changed is kept.
class Refusal : public Error {
public:
    explicit Refusal(int errorCode) : Error("Refused with code {}", errorCode), code(errorCode) {}

    int code;
};

/// A request's parameters. One that is missing or of the wrong kind refuses the request with `BadParameters`.
class Parameters {
public:
    explicit Parameters(Json values) : _values(std::move(values)) {}

    bool Has(std::string_view name) const { return !_values[name].IsNull(); }
    const Json& Value(std::string_view name) const;
    std::string Text(std::string_view name) const;
    /// A number, or its decimal text.
    int Int(std::string_view name) const;
    double Number(std::string_view name) const;
    /// The items of a list that comes as JSON text.
    std::vector<Json> JsonList(std::string_view name) const;
    /// An `Int` that is not negative.
    int Amount(std::string_view name) const;

private:
    Json _values;
};

/// Everything about one player, as one document.
class PlayerState {
public:
    PlayerState(std::string id, Json document);

    const std::string& Id() const { return _id; }
    const Json& Document() const { return _document; }

    /// In the shape of the client's user model, and of its dynamic model.
    Json& Account() { return _document["player"]; }
    Json& DynamicData() { return _document["dynamicData"]; }
    /// What a feature notes for itself and never sends.
    Json& Private(std::string_view feature) { return _document["private"][feature]; }

    int Resource(std::string_view id) const;
    /// Refuses an amount that is negative or would overflow.
    void Give(std::string_view resource, int amount);
    /// Refuses a negative amount too, and an overdraft with the given code.
    void Take(std::string_view resource, int amount, int codeWhenShort);
    /// Adds one to a statistic of the dynamic data.
    void CountStatistic(std::string_view id);

private:
    std::string _id;
    Json _document;
};

/// One call being served, inside one transaction. The players that it touches are saved when the command returns.
class Request {
public:
    Request(const Game& game, Store& store, Json parameters, int now);

    /// Whoever the session belongs to; refuses a session that is unknown or has been replaced.
    PlayerState& Caller();
    /// Empty until `Caller` has found one.
    std::string CallerId() const { return _caller ? _caller->Id() : std::string(); }
    /// Null when there is no such player.
    PlayerState* FindPlayer(const std::string& id);
    PlayerState& AddPlayer(const std::string& id, Json document);
    void SavePlayers();

    // These put the caller's state, as it is now, into the reply, where the client merges it into its models.
    void ReplyWithPlayer() { reply["player"] = Caller().Account(); }
    void ReplyWithDynamicData() { reply["dynamicData"] = Caller().DynamicData(); }

    const Game& game;
    Store& store;
    const Parameters parameters;
    /// In Unix seconds.
    const int now;
    /// The server sees to "result" and "errorCode".
    Json reply = Json::MakeObject();

private:
    std::map<std::string, PlayerState> _players;
    PlayerState* _caller = nullptr;
};

} // namespace Velkaro::DevServer
