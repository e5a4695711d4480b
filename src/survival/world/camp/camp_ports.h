#pragma once

#include "engine/routine/routine.h"

namespace Velkaro::Drovane {

/// The camp between levels: a scene beside the game's, whose decorations grow with the level reached.
class ICampSystem {
public:
    virtual ~ICampSystem() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Failures are logged, and end the routine.
    virtual Routine LoadCamp() = 0;
    virtual Routine UnloadCamp() = 0;
};

} // namespace Velkaro::Drovane
