/*
 * Turns script text into commands in one pass from top to bottom. A line is tried as a macro
 * definition, then as a macro call, then as a plain command; calls and plain lines both end in
 * `AddCommand`. Because of the single pass, a macro has to stand above its first call.
 */
#include "presentation/scripts/text_processor.h"

#include "engine/container/container.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/text/strings.h"
#include "presentation/scripts/txt_command.h"

namespace Velkaro::Core {

TxtCommands TextProcessor::ProcessLines(std::span<const std::string> lines) {
    TxtCommands commands;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string line = Strings::Trim(lines[index]);
        // Taken before `SaveMacro` moves `index`, so an error in a definition names its MACRO
        // line.
        const int lineNumber = static_cast<int>(index) + 1;
        if (line.empty() || line.starts_with("//"))
            continue;
        try {
            if (Strings::ToUpper(line).starts_with("MACRO"))
                index = SaveMacro(lines, index);
            else if (!RunMacro(line, commands, lineNumber))
                AddCommand(line, commands, lineNumber);
        } catch (const ParseError& error) {
            throw ParseError("Malformed script line {}: {}", lineNumber, error.what());
        }
    }
    return commands;
}

// With MACRO at index 0 and END MACRO at 3 this gives 3, and the caller's `++index` goes on at 4.
// Without END MACRO the body takes the rest of the script.
std::size_t TextProcessor::SaveMacro(std::span<const std::string> lines, std::size_t index) {
    const std::string name = CommandTokens(lines[index]).Text(1);
    std::vector<std::string> body;
    while (++index < lines.size()) {
        std::string line = Strings::Trim(lines[index]);
        if (Strings::ToUpper(line) == "END MACRO")
            break;
        body.push_back(std::move(line));
    }
    _macros.try_emplace(name, std::move(body));
    return index;
}

// The body line "WAIT $1" called as "PAUSE 2" becomes "WAIT 2"; $0 is the macro's own name.
// Expanded lines go straight to `AddCommand`, so a body cannot call another macro.
bool TextProcessor::RunMacro(const std::string& line, TxtCommands& commands, int lineNumber) {
    const CommandTokens call(line);
    const auto macro = _macros.find(call.Text(0));
    if (macro == _macros.end())
        return false;
    for (const std::string& bodyLine : macro->second) {
        std::string expanded = bodyLine;
        for (std::size_t k = 0; k < call.Count(); ++k)
            expanded = Strings::Replace(expanded, fmt::format("${}", k), call.Text(k));
        Log::Message("#macro# Expanding {} to {}", bodyLine, expanded);
        AddCommand(expanded, commands, lineNumber);
    }
    return true;
}

void TextProcessor::AddCommand(const std::string& line, TxtCommands& commands, int lineNumber) {
    std::shared_ptr<TxtCommandBase> command = CreateExtraCommand(line);
    if (!command) {
        Log::Error("Not recognized command on dialog. Command {}", line);
        return;
    }
    command->Parse(line);
    command->SetLineNumber(lineNumber);
    commands.push_back(std::move(command));
}

std::shared_ptr<TxtCommandBase> TextProcessor::CreateExtraCommand(const std::string& line) {
    try {
        // Keywords are bound in upper case, so "wait" finds WAIT.
        return _container.ResolveNew<TxtCommandBase>(Strings::ToUpper(CommandTokens(line).Text(0)));
    } catch (const Error& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

} // namespace Velkaro::Core
