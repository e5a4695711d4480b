#pragma once

#include "engine/navigation/path_grid.h"

namespace Velkaro::Engine {

/// Asks the active grid for one path at a time. Requests are answered on a later frame, in order, a few each frame.
class PathRequester : public Component {
public:
    /// Takes the place of a request that is still waiting. With no grid, the answer is an error.
    void StartPath(Vec3 from, Vec3 to, Action<const PathResult&> onDone);
    /// The callback will not run.
    void CancelRequest() { _request.reset(); }
    bool IsPending() const { return _request.has_value(); }

private:
    friend class Navigation;

    struct Request {
        Vec3 from;
        Vec3 to;
        Action<const PathResult&> onDone;
        std::int64_t frame;
    };

    std::optional<Request> _request;
    bool _queued = false;
};

} // namespace Velkaro::Engine
