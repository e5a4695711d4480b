#pragma once

#include "engine/routine/routine.h"

#include <string>

namespace Velkaro::Drovane {

/// Loads a scene additively on top of the scene whose container this is, so that a scene loaded or unloaded beside
/// it meanwhile takes none along; then makes it the active scene. The level's roots are injected once more, after
/// the frame in which the load finished.
Routine LoadSceneBesideGame(Container& gameContainer, std::string sceneName, bool injectRoots);
/// Nothing when no such scene is loaded.
Routine UnloadScene(std::string sceneName);

} // namespace Velkaro::Drovane
