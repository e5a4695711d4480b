#pragma once

#include "engine/navigation/path_grid.h"

namespace Velkaro::Engine {

/// Answers the paths that requesters and followers ask of their grids: on a later frame than the one they were asked
/// in, in order, a few each frame. Only the navigation code itself includes this.
class Navigation : public Object {
public:
    using RequestId = std::uint64_t;

    Navigation();

    /// The answer is an error when the grid is gone or disabled by then. `onDone` does not run once its owner is gone.
    RequestId Request(Ref<PathGrid> grid, Vec3 from, Vec3 to, Action<const PathResult&> onDone);
    /// Its callback will not run. An answered or unknown request is harmless.
    void Cancel(RequestId request);

private:
    struct Waiting {
        RequestId id;
        Ref<PathGrid> grid;
        Vec3 from;
        Vec3 to;
        Action<const PathResult&> onDone;
        std::int64_t frame;
    };

    void AnswerRequests();

    /// From `_first` on; the answered ones before it are dropped in one go, so that the list keeps its room.
    std::vector<Waiting> _waiting;
    std::size_t _first = 0;
    /// Each answer is written here in turn.
    PathResult _answer;
    RequestId _lastId = 0;
};

} // namespace Velkaro::Engine
