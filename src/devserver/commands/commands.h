#pragma once

#include "devserver/request.h"

namespace Velkaro::DevServer {

/// The commands that the server knows, by their path without the leading "/".
class Commands {
public:
    /// Fills `request.reply`, or throws a `Refusal`.
    using Handler = void (*)(Request& request);

    static constexpr const char* AnonymousEvents = "GameDataEvents/SendEventsAnonymous";

    /// Every feature's commands.
    static Commands All();

    /// A command that runs only under a current session.
    void Add(const std::string& command, Handler handler) { _entries[command] = {handler, true}; }
    void AddWithoutSession(const std::string& command, Handler handler) { _entries[command] = {handler, false}; }

    /// Refuses a command that nobody added with `NotImplemented`.
    void Run(const std::string& command, Request& request) const;

private:
    struct Entry {
        Handler handler;
        bool needsSession;
    };

    std::map<std::string, Entry> _entries;
};

/// Keeps the business-intelligence events that ride on a request, if any do.
void TakeEvents(Request& request, const std::string& playerId);

// A feature is a file in this folder with one of these, which `Commands::All` calls.
void AddAccountCommands(Commands& commands);
void AddAnalyticsCommands(Commands& commands);
void AddBuildingCommands(Commands& commands);
void AddItemCommands(Commands& commands);
void AddPremiumCommands(Commands& commands);
void AddPrizeCommands(Commands& commands);
void AddPurchaseCommands(Commands& commands);
void AddQuestCommands(Commands& commands);
void AddSaleCommands(Commands& commands);
void AddSaveCommands(Commands& commands);
void AddSocialCommands(Commands& commands);

} // namespace Velkaro::DevServer
