#include "engine/navigation/navigation.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Engine {
namespace {

/// A count and not a time, so that a run repeats exactly.
constexpr int RequestsPerFrame = 16;

} // namespace

Navigation::Navigation() {
    Runtime::Current().On(Phase::Update).Add({this, &Navigation::AnswerRequests});
}

void Navigation::Enqueue(PathRequester& requester) {
    if (!std::exchange(requester._queued, true))
        _waiting.push_back(&requester);
}

void Navigation::AnswerRequests() {
    int answered = 0;
    for (std::size_t left = _waiting.size(); left > 0 && answered < RequestsPerFrame; --left) {
        PathRequester* requester = _waiting.front().Get();
        _waiting.pop_front();
        if (!requester)
            continue;
        requester->_queued = false;
        if (!requester->_request)
            continue;
        if (requester->_request->frame == Time::Frame()) {
            Enqueue(*requester);
            continue;
        }

        const PathRequester::Request request = *std::exchange(requester->_request, std::nullopt);
        PathGrid* grid = PathGrid::Active();
        Guarded([&] {
            request.onDone(grid ? grid->FindPath(request.from, request.to)
                                : PathResult{.error = "There is no path grid"});
        });
        ++answered;
    }
}

void PathRequester::StartPath(Vec3 from, Vec3 to, Action<const PathResult&> onDone) {
    _request = {from, to, std::move(onDone), Time::Frame()};
    Runtime::Get<Navigation>().Enqueue(*this);
}

} // namespace Velkaro::Engine
