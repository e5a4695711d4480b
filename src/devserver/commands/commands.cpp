#include "devserver/commands/commands.h"

#include "rules/error_codes.h"

namespace Velkaro::DevServer {

Commands Commands::All() {
    Commands commands;
    AddAccountCommands(commands);
    AddPremiumCommands(commands);
    AddSaveCommands(commands);
    return commands;
}

void Commands::Run(const std::string& command, Request& request) const {
    const Entry* entry = FindValue(_entries, command);
    if (!entry)
        throw Refusal(Core::ErrorCodes::NotImplemented);
    if (entry->needsSession)
        request.Caller();
    entry->handler(request);
}

} // namespace Velkaro::DevServer
