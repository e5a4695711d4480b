#pragma once

#include "devserver/request.h"

namespace Velkaro::DevServer {

/// Gives the caller each prize of a list in the shape of the client's prize records, and returns the list with what
/// was created for it. Resources take the prize's "json" as their id, items and characters as their template.
Json GrantPrizes(Request& request, const Json& prizes);

/// What an amount of a resource is worth in premium currency, by the game's conversion tables.
int PremiumPrice(const Request& request, const std::string& resource, int amount);
/// The game's premium currency; refuses a game without one.
std::string PremiumId(const Request& request);

/// Draws from a prize table of the game data's "gacha" dictionary, and grants what it drew.
Json DrawPrizes(Request& request, const std::string& gachaName);

} // namespace Velkaro::DevServer
