#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velkaro::Drovane {

/// A line that a talker says once per level when its event happens.
struct DialogLine {
    /// "LEVEL_START", "GOAL_{n}_COMPLETED", "ENEMY_{type}_ENTERS_VISION" or "ENEMY_{type}_KILLED".
    std::string EventName = "LEVEL_START";
    /// The `TalkerName` of who says it.
    std::string Character;
    /// In the sheet "DIALOGS".
    std::string MessageKey;
    /// Never stored: every play of a level starts with every line unspoken.
    bool HasBeenSpoken = false;
    /// The talkers offered when lines are authored.
    std::vector<std::string> CHARACTERS{"Player"};

    std::string LocalizedMessage() const;
};

/// The dialog lines of a level, in the order of its level file.
struct DialogsModel {
    /// None until a level file gives some.
    std::optional<std::vector<DialogLine>> lines;
};

} // namespace Velkaro::Drovane
