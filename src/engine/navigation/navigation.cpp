#include "engine/navigation/navigation.h"

#include "engine/core/log.h"
#include "engine/navigation/path_requester.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"

namespace Velkaro::Engine {
namespace {

/// A count and not a time, so that a run repeats exactly.
constexpr int RequestsPerFrame = 16;

} // namespace

Navigation::Navigation() {
    Runtime::Current().On(Phase::Update).Add({this, &Navigation::AnswerRequests});
}

Navigation::RequestId Navigation::Request(Ref<PathGrid> grid, Vec3 from, Vec3 to, Action<const PathResult&> onDone) {
    _waiting.push_back({++_lastId, std::move(grid), from, to, std::move(onDone), Time::Frame()});
    return _lastId;
}

void Navigation::Cancel(RequestId request) {
    if (const auto found = std::ranges::find(_waiting, request, &Waiting::id); found != _waiting.end())
        _waiting.erase(found);
}

// A callback may ask again or cancel others, so each request leaves the queue before it is answered.
void Navigation::AnswerRequests() {
    for (int answered = 0;
         answered < RequestsPerFrame && !_waiting.empty() && _waiting.front().frame != Time::Frame();) {
        const Waiting request = std::move(_waiting.front());
        _waiting.pop_front();
        if (!request.onDone)
            continue;
        ++answered;
        PathGrid* grid = request.grid.Get();
        Guarded([&] {
            request.onDone(grid && grid->IsActiveAndEnabled() ? grid->FindPath(request.from, request.to)
                                                              : PathResult{.error = "There is no path grid"});
        });
    }
}

void PathRequester::Describe(Type<PathRequester>& type) {
    type.Field<&PathRequester::_grid>("grid");
}

void PathRequester::StartPath(Vec3 from, Vec3 to, Action<const PathResult&> onDone) {
    CancelRequest();
    Ref<PathGrid> grid = _grid ? _grid : Ref<PathGrid>(PathGrid::Of(Owner().GetScene().GetContainer()));
    _request = Runtime::Get<Navigation>().Request(std::move(grid), from, to,
                                                  {this, [this, onDone = std::move(onDone)](const PathResult& path) {
                                                       _request = 0;
                                                       onDone(path);
                                                   }});
}

void PathRequester::CancelRequest() {
    if (_request)
        Runtime::Get<Navigation>().Cancel(std::exchange(_request, 0));
}

} // namespace Velkaro::Engine
