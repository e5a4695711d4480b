#pragma once

#include "player.h"
#include "script.h"

namespace Velkaro::Drive {

/// Carries out one line of a script; see docs/driver.md. A step that fails throws.
void RunCommand(Player& player, ScriptLine line);

} // namespace Velkaro::Drive
