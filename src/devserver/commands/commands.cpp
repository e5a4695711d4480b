/*
 * Builds the table of commands from the features' registrations, and runs a request by its
 * command: look up the entry, check the session, call the handler, then keep the request's events.
 */
#include "devserver/commands/commands.h"

#include "rules/error_codes.h"

namespace Velkaro::DevServer {

Commands Commands::All() {
    Commands commands;
    AddAccountCommands(commands);
    AddAnalyticsCommands(commands);
    AddBuildingCommands(commands);
    AddItemCommands(commands);
    AddPremiumCommands(commands);
    AddPrizeCommands(commands);
    AddPurchaseCommands(commands);
    AddQuestCommands(commands);
    AddSaleCommands(commands);
    AddSaveCommands(commands);
    AddSocialCommands(commands);
    return commands;
}

void Commands::Run(const std::string& command, Request& request) const {
    const Entry* entry = FindValue(_entries, command);
    if (!entry)
        throw Refusal(Core::ErrorCodes::NotImplemented);
    if (entry->needsSession)
        request.Caller();
    entry->handler(request);
    // A handler that throws skips this, so a refused command keeps no events.
    TakeEvents(request, entry->needsSession ? request.Caller().Id() : "");
}

} // namespace Velkaro::DevServer
