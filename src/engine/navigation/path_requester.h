#pragma once

#include "engine/navigation/path_grid.h"

namespace Velkaro::Engine {

/// Asks a grid for one path at a time: its `grid`, or else that of its scene. Requests are answered on a later frame,
/// in order, a few each frame, and not at all once the requester is gone.
class PathRequester : public Component {
public:
    static void Describe(Type<PathRequester>& type);

    /// Takes the place of a request that is still waiting. With no grid, the answer is an error.
    void StartPath(Vec3 from, Vec3 to, Action<const PathResult&> onDone);
    /// The callback will not run.
    void CancelRequest();
    bool IsPending() const { return _request != 0; }

    const Ref<PathGrid>& Grid() const { return _grid; }
    /// For a grid in another scene than the requester's; none goes back to the scene's.
    void SetGrid(Ref<PathGrid> grid) { _grid = std::move(grid); }

private:
    Ref<PathGrid> _grid;
    std::uint64_t _request = 0;
};

} // namespace Velkaro::Engine
