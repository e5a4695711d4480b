#pragma once

#include "engine/fwd.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Velkaro::Core {

class TxtCommandBase;

using TxtCommands = std::vector<std::shared_ptr<TxtCommandBase>>;

/// Turns script lines into commands. Macros stay defined from one script to the next, and the first definition holds.
class TextProcessor {
public:
    explicit TextProcessor(Container& container) : _container(container) {}

    /// Skips and reports unknown keywords. A malformed line throws `ParseError`.
    TxtCommands ProcessLines(std::span<const std::string> lines);

private:
    /// Gives the index of the definition's last line.
    std::size_t SaveMacro(std::span<const std::string> lines, std::size_t index);
    /// False when the line calls no macro.
    bool RunMacro(const std::string& line, TxtCommands& commands, int lineNumber);
    void AddCommand(const std::string& line, TxtCommands& commands, int lineNumber);
    std::shared_ptr<TxtCommandBase> CreateExtraCommand(const std::string& line);

    Container& _container;
    std::map<std::string, std::vector<std::string>> _macros;
};

} // namespace Velkaro::Core
